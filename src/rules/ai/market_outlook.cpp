/*
 * Sets the price to expect at each port: the base price, lowered by what rivals hold, and less so
 * the farther away they are.
 */
#include "rules/ai/market_outlook.h"

namespace velmora::rules {

void MarketOutlook::newTurn(const RulesData& rules, int newTurnNumber, const Records& players,
                            const Ring& seatsInPlay) {
  turn = newTurnNumber;
  ring = seatsInPlay;
  for (const Seat port : ring) {
    GoodsTable<double>& prices = expectedPrices[port];
    for (const Product& product : rules.products) prices[product.id] = product.price;
    for (const auto& [rival, data] : players) {
      if (rival == port) continue;
      // At distance 1 in a ring of 4, a stock of 4 lowers the price by 4 / (2 * 4) = 0.5.
      const double remoteness = (ring.distance(port, rival) + 1) * static_cast<double>(ring.size());
      for (const GP good : kGoods) {
        if (data.stock[good] > 0) prices[good] -= data.stock[good] / remoteness;
      }
    }
  }
}

}  // namespace velmora::rules
