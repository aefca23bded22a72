/*
 * Turns the stock left after production into cargo and voyages. Inputs for production are set
 * aside first, the rest becomes lots with the dearest first, and the lots fill the manned ships,
 * whole ships of one finished good before mixed cargo. Ports are chosen only then, because a
 * port's promise depends on what the ship carries. The totals and the travel cost noted in the
 * mind serve the seat's next purchase.
 */
#include "rules/ai/shipping.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/ordering.h"
#include "rules/build_moves.h"
#include "rules/recipes.h"

namespace velmora::rules {
namespace {

struct Hold {
  std::size_t cell = 0;
  int capacity = 0;
};

/// Sets aside the inputs that making a good will take.
void reserveInputs(const RulesData& rules, const PlayerData& data, GP good, GoodsTable<int>& capacities,
                   Stock& stock) {
  // A reference, so that goods sharing a position also share what is left of its capacity.
  int& capacity = capacities[capacityPosition(good)];
  if (capacity <= 0) return;
  // Computed in 64 bits, because the product could overflow an int; the sum is then brought back
  // into range.
  const std::int64_t bonus =
      data.bonusSingular[good] + std::int64_t{data.bonusMulti[typeOf(good)]} * capacity;
  capacity -= takeInputs(rules, stock, good, saturated(capacity + bonus));
}

Stock shippableStock(const RulesData& rules, const Mind& mind, const PlayerData& data) {
  // Works on copies: nothing is produced or taken from the record here.
  GoodsTable<int> capacities = data.production;
  Stock stock = data.stock;
  // A seat that is after gold holds back only the inputs for cloth and offers everything else for
  // shipping.
  if (!mind.focusOnVP) {
    reserveInputs(rules, data, GP::CLOTH, capacities, stock);
    return stock;
  }
  // Follows the order of production, so earlier goods claim shared inputs first.
  for (const GP good : rules.produceOrder) {
    reserveInputs(rules, data, good, capacities, stock);
    if (good == GP::CLOTH) {
      const auto share = static_cast<int>(std::floor(rules.AI_ClothProdReserveShare * stock[good]));
      stock[good] = std::min(share, rules.AI_ClothProdReserveAbsMin);
    }
  }
  return stock;
}

std::vector<Hold> getAvailableShipsOrderedBySize(const RulesData& rules, const PlayerData& data) {
  std::vector<Hold> holds;
  for (std::size_t cell = 0; cell < kShipCells; ++cell) {
    const FacilitySlot& ship = data.ships[cell];
    // Ships without a crew are left out, so they get neither cargo nor a port here.
    if (isManned(ship)) holds.push_back({cell, static_cast<int>(cargoCapacity(rules, ship))});
  }
  std::ranges::stable_sort(holds, compareByField(&Hold::capacity));
  return holds;
}

/// Puts a unit into the highest free slot. False when the ship is full.
bool stow(const RulesData& rules, PlayerData& data, Lot& lot, const Hold& hold) {
  // A capacity of 3 tries slots 2, 1 and 0. The test comes before the decrement, so the unsigned
  // counter stops at zero.
  for (auto slot = static_cast<std::size_t>(hold.capacity); slot-- > 0;) {
    if (placeProdAtShip(rules, data, lot.id, {hold.cell, slot})) {
      // Lowered only after a unit was placed, which keeps the lot in step with the record.
      --lot.amount;
      return true;
    }
  }
  return false;
}

/// A seat that is short of gold keeps its last ship for goods that bring some in.
bool canDedicateShip(const Mind& mind, const PlayerData& data, std::size_t shipsLeft, bool hasDedicated) {
  // With a sum of 9, 4 gold is short because 8 < 9, and 5 gold is not.
  const bool isShortOfGold = 2 * data.gold() < mind.GoldSumMinForFGFocusAfterTurnStart;
  return shipsLeft > 0 && !(hasDedicated && shipsLeft < 2 && isShortOfGold);
}

/// Fills whole ships with one finished good each, for the bonus, and holds back a good that will fill one in
/// time.
void dedicateShips(const RulesData& rules, const Mind& mind, PlayerData& data, std::vector<Lot>& lots,
                   std::vector<Hold>& holds) {
  bool hasDedicated = false;
  for (Lot& lot : lots) {
    if (!isFinishedGood(lot.id) || !canDedicateShip(mind, data, holds.size(), hasDedicated)) continue;
    // The ships come largest first, so this finds the largest one that the lot can fill. A lot of
    // 3 passes over a ship of 4 and fills one of 2.
    const auto hold =
        std::ranges::find_if(holds, [&](const Hold& ship) { return ship.capacity <= lot.amount; });
    if (hold != holds.end()) {
      for (int unit = 0; unit < hold->capacity; ++unit) stow(rules, data, lot, *hold);
      holds.erase(hold);
      hasDedicated = true;
    } else if (holds.back().capacity - lot.amount <= mind.remainingTurns) {
      // The smallest ship lacks no more units than there are turns left: 2 units for a ship of 4
      // wait if at least 2 turns remain. Emptying the lot only keeps it from being dealt; the
      // goods stay in the stock.
      lot.amount = 0;
    }
  }
}

/// Deals the units to the ships in turn, as cards are dealt.
void dealCargo(const RulesData& rules, PlayerData& data, std::vector<Lot>& lots, std::vector<Hold> holds) {
  // Kept from lot to lot, so that a new good starts at the ship after the last one served.
  std::size_t next = 0;
  for (Lot& lot : lots) {
    while (lot.amount > 0 && !holds.empty()) {
      next %= holds.size();
      if (stow(rules, data, lot, holds[next])) {
        ++next;
      } else {
        // The next ship moves into this position, so the index stays. Each round either places a
        // unit or drops a full ship, which ends the loop.
        holds.erase(holds.begin() + static_cast<std::ptrdiff_t>(next));
      }
    }
  }
}

template <class Price>
auto cargoValue(const Cargo& cargo, Price price) {
  // Adds up in the type that the price function returns, so expected prices keep their fractions.
  decltype(price(GP::WOOL)) value = 0;
  for (const auto& unit : cargo) {
    if (unit) value += price(*unit);
  }
  return value;
}

/// Of the ports that the seat can pay its way to, the one that promises most.
std::optional<Seat> bestPort(const MarketOutlook& outlook, const Mind& mind, const PlayerData& data,
                             const Cargo& cargo, const std::vector<Seat>& ports) {
  std::optional<Seat> best;
  double bestValue = 0;
  for (const Seat port : ports) {
    const int cost = travelCost(outlook.ring, data, mind.loc, port);
    if (cost > 0 && cost > data.gold()) continue;
    const double expected = cargoValue(cargo, [&](GP good) { return outlook.expectedPrices[port][good]; });
    // Expecting 12 at a cost of 2 with a success rate of 0.5 gives 5. The first affordable port is
    // taken even if its value is negative.
    const double value = (expected - cost) * mind.portSuccessRate[port];
    if (!best || value > bestValue) {
      best = port;
      bestValue = value;
    }
  }
  return best;
}

/// Each port gets at most one of the seat's ships. When the ports run out, a ship keeps the target that it
/// had.
void choosePorts(const RulesData& rules, const MarketOutlook& outlook, Mind& mind, PlayerData& data,
                 const std::vector<Hold>& holds) {
  std::vector<Seat> ports = outlook.ring.seats();
  std::erase(ports, mind.loc);
  // Reset before any return, so the sum covers this turn's voyages only.
  mind.prevTurnShipCost = 0;
  for (const Hold& hold : holds) {
    if (ports.empty()) return;
    FacilitySlot& ship = data.ships[hold.cell];
    ship.target = bestPort(outlook, mind, data, ship.cargo, ports);
    if (!ship.target) continue;

    const int cost = travelCost(outlook.ring, data, mind.loc, *ship.target);
    // Paid at once, so each later, smaller ship chooses among the ports that the remaining gold
    // can reach.
    data.gold() -= cost;
    mind.prevTurnShipCost += cost;
    // Uses the base prices of the rules, not the outlook's prices that chose the port.
    ship.expectedValue = cargoValue(ship.cargo, [&](GP good) { return rules.price(good); });
    std::erase(ports, *ship.target);
  }
}

}  // namespace

std::vector<Lot> computeLeftOverGoods(const RulesData& rules, const MarketOutlook& outlook, Mind& mind,
                                      const PlayerData& data) {
  const Stock stock = shippableStock(rules, mind, data);
  std::vector<Lot> lots;
  mind.totalShippableFGProds = 0;
  mind.totalShippableRawProds = 0;
  for (const GP good : rules.produceOrder) {
    if (stock[good] <= 0) continue;
    // Valued at the prices expected in the seat's own port, as no destination is known yet.
    lots.push_back({good, stock[good], outlook.expectedPrices[mind.loc][good]});
    (isFinishedGood(good) ? mind.totalShippableFGProds : mind.totalShippableRawProds) += stock[good];
  }
  std::ranges::stable_sort(lots, compareByField(&Lot::value));
  return lots;
}

void ShipCargo(const RulesData& rules, const MarketOutlook& outlook, Mind& mind, PlayerData& data) {
  const std::vector<Hold> holds = getAvailableShipsOrderedBySize(rules, data);
  if (holds.empty()) return;

  std::vector<Lot> lots = computeLeftOverGoods(rules, outlook, mind, data);
  // Loading uses up this copy, while the full list is still needed to choose ports for all the
  // ships.
  std::vector<Hold> emptyHolds = holds;
  if (data.shipSingleProductTradeBonus > 0) dedicateShips(rules, mind, data, lots, emptyHolds);
  dealCargo(rules, data, lots, std::move(emptyHolds));
  choosePorts(rules, outlook, mind, data, holds);
  // Must come last, when it is settled which ships have a target.
  returnUnsailedCargo(data);
}

}  // namespace velmora::rules
