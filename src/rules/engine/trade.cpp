/*
 * Works out one round of trade from the seats' records without changing them. It first lists the
 * voyages, then counts how many ships bring each good to each port, and only then sells, because a
 * price depends on all the ships that reach the port.
 */
#include "rules/engine/trade.h"

#include <algorithm>
#include <vector>

namespace velmora::rules {
namespace {

struct Voyage {
  ShipRef ship;
  Seat port;
  Stock units;
};

Stock countUnits(const Cargo& cargo) {
  Stock units;
  for (const auto& unit : cargo) {
    if (unit) ++units[*unit];
  }
  return units;
}

std::vector<Voyage> findVoyages(const Records& players) {
  std::vector<Voyage> voyages;
  for (const auto& [seat, data] : players) {
    for (std::size_t cell = 0; cell < kShipCells; ++cell) {
      const FacilitySlot& ship = data.ships[cell];
      // The last test also serves `resolveTrade`, which later looks up the port's record and needs
      // it to exist.
      if (ship.target && canShip(ship) && players.contains(*ship.target)) {
        voyages.push_back({{seat, cell}, *ship.target, countUnits(ship.cargo)});
      }
    }
  }
  return voyages;
}

/// By port, how many ships bring each good.
SeatTable<Stock> countCompetition(const std::vector<Voyage>& voyages) {
  SeatTable<Stock> ships;
  for (const Voyage& voyage : voyages) {
    // Counts ships, not units: three of a good in one hold count as one.
    for (const GP good : kGoods) ships[voyage.port][good] += voyage.units[good] > 0 ? 1 : 0;
  }
  return ships;
}

/// Every further ship that brings the same good to a port lowers its price by one.
int unitPrice(const Product& product, int shipsCarryingIt) {
  // At price 4 with three ships, each unit earns 4 - 2 = 2; at price 1 it would be -1, so it earns
  // 0.
  return std::max(0, product.price - (shipsCarryingIt - 1));
}

/// One victory point a unit, when the whole cargo is one finished good.
int singleProductBonus(const Stock& units) {
  const auto aboard = [&](GP good) { return units[good] > 0; };
  // Three units of one finished good give 3; a second good aboard makes it 0.
  if (std::ranges::count_if(kGoods, aboard) != 1) return 0;
  const GP good = *std::ranges::find_if(kGoods, aboard);
  return isFinishedGood(good) ? units[good] : 0;
}

ShipResult sell(const RulesData& rules, const PlayerData& owner, const Voyage& voyage,
                const Stock& competition) {
  ShipResult result{.target = voyage.port, .expectedValue = owner.ships[voyage.ship.cell].expectedValue};
  if (owner.shipTradeBonus > 0) addTo(result.vp, owner.shipTradeBonus);
  if (owner.shipSingleProductTradeBonus > 0) addTo(result.vp, singleProductBonus(voyage.units));
  for (const Product& product : rules.products) {
    // Two units at price 3, with one other ship bringing the same good, earn 2 * (3 - 1) = 4, in
    // victory points for a finished good and in gold for others.
    const int earned = voyage.units[product.id] * unitPrice(product, competition[product.id]);
    addTo(isFinishedGood(product.id) ? result.vp : result.gold, earned);
  }
  return result;
}

}  // namespace

TradeResults resolveTrade(const RulesData& rules, const Records& players) {
  TradeResults trade;
  for (const auto& record : players) {
    trade.tradeResults[record.first] = {};
    trade.portEarnedGold[record.first] = 0;
    trade.portEarnedVP[record.first] = 0;
  }

  const std::vector<Voyage> voyages = findVoyages(players);
  const SeatTable<Stock> competition = countCompetition(voyages);
  for (const Voyage& voyage : voyages) {
    const PlayerData& owner = players.at(voyage.ship.owner);
    trade.tradeResults[voyage.ship.owner][voyage.ship.cell] =
        sell(rules, owner, voyage, competition[voyage.port]);
    // Paid to the port for each ship that arrives, whatever it carries.
    addTo(trade.portEarnedVP[voyage.port], std::max(0, players.at(voyage.port).incomingShipTradeBonus));
  }
  return trade;
}

}  // namespace velmora::rules
