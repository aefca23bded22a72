/*
 * Checks and applies the moves of one seat in the build phase: buying a tile, placing workers,
 * loading and aiming ships, and closing the phase. The functions work directly on the PlayerData
 * they are given and keep no state of their own. A move tests its conditions before its first
 * write, so a refusal leaves the record as it was. The phase starts with beginBuildPhase and ends
 * with finishBuildPhase, which charges for the voyages.
 */
#include "rules/build_moves.h"

#include <algorithm>
#include <utility>

namespace velmora::rules {
namespace {

bool isOnCard(const PlayerData& data, CellRef cell) {
  return cell.cell < data.facilities(cell.type).size();
}

// Both indices are unsigned, so an upper bound is enough. unitAt does no check, so this or
// canTakeUnit has to come before it.
bool isOnCard(CargoRef place) {
  return place.ship < kShipCells && place.slot < kCargoSlots;
}

bool isStaffed(const PlayerData& data, CellRef cell) {
  if (!isOnCard(data, cell)) return false;
  const FacilitySlot& slot = data.facilities(cell.type)[cell.cell];
  return slot.built() && slot.workers > 0;
}

// Staff and idle row change in opposite directions: with 1 worker in the cell and 2 idle, a change
// of -1 gives 0 and 3. The idle row is capped at kMaxWorkers. The production values are updated
// last, when the slot already holds its new staff, and the final argument tells whether a worker
// left. The caller must have checked the cell.
void changeStaff(const RulesData& rules, PlayerData& data, CellRef cell, int change) {
  FacilitySlot& slot = data.facilities(cell.type)[cell.cell];
  slot.workers += change;
  data.idle[cell.type] = std::min(kMaxWorkers, data.idle[cell.type] - change);
  updateProductionValues(rules, data, {cell.type, slot.id}, change < 0);
}

// The bounds test comes first because the later tests index the ship and its hold. A slot can
// exist in the hold and still lie beyond this ship's capacity.
bool canTakeUnit(const RulesData& rules, const PlayerData& data, CargoRef place) {
  if (!isOnCard(place)) return false;
  const FacilitySlot& ship = data.ships[place.ship];
  return isManned(ship) && place.slot < cargoCapacity(rules, ship) && !ship.cargo[place.slot];
}

std::optional<GP>& unitAt(PlayerData& data, CargoRef place) {
  return data.ships[place.ship].cargo[place.slot];
}

}  // namespace

// buyTile takes a payout above 0 as a purchase already made, so this has to run before the seat's
// first purchase of the turn.
void beginBuildPhase(PlayerData& data) {
  data.payout = 0;
}

bool canPurchase(const RulesData& rules, const PlayerData& data, TileRef tile) {
  return exists(tile) && rules.tile(tile).cost <= data.gold() && data.supplyOf(tile) > 0;
}

// With 10 gold and a tile that costs 4, payout becomes 4, gold 6, and the supply drops by one. The
// cell index is tested before the cell is looked up, and an occupied cell refuses the tile.
bool buyTile(const RulesData& rules, PlayerData& data, TileRef tile, std::size_t cell) {
  const bool boughtThisTurn = data.payout > 0;
  if (boughtThisTurn || !canPurchase(rules, data, tile) || !isOnCard(data, {tile.type, cell})) return false;
  FacilitySlot& slot = data.facilities(tile.type)[cell];
  if (slot.built()) return false;

  slot.id = tile.id;
  --data.supplyOf(tile);
  data.payout = rules.tile(tile).cost;
  data.gold() -= data.payout;
  return true;
}

bool hasRoomForWorker(const RulesData& rules, const PlayerData& data, CellRef cell) {
  return isOnCard(data, cell) && freePlaces(rules, cell.type, data.facilities(cell.type)[cell.cell]) > 0;
}

bool assignWorker(const RulesData& rules, PlayerData& data, CellRef cell) {
  if (data.idle[cell.type] <= 0 || !hasRoomForWorker(rules, data, cell)) return false;
  changeStaff(rules, data, cell, 1);
  return true;
}

bool unassignWorker(const RulesData& rules, PlayerData& data, CellRef cell) {
  if (!isStaffed(data, cell)) return false;
  changeStaff(rules, data, cell, -1);
  return true;
}

// Room at the destination is tested before the worker leaves, so a full target does not strand him
// in the idle row. He passes through that row, which is why the move also works when nobody was
// idle before.
bool moveWorker(const RulesData& rules, PlayerData& data, CellRef from, CellRef to) {
  return from.type == to.type && hasRoomForWorker(rules, data, to) && unassignWorker(rules, data, from) &&
         assignWorker(rules, data, to);
}

// A ship index out of range fails in canTakeUnit for each slot and so ends in an empty result.
std::optional<CargoRef> freeCargoSlot(const RulesData& rules, const PlayerData& data, std::size_t ship) {
  for (std::size_t slot = 0; slot < kCargoSlots; ++slot) {
    if (canTakeUnit(rules, data, {ship, slot})) return CargoRef{ship, slot};
  }
  return std::nullopt;
}

bool placeProdAtShip(const RulesData& rules, PlayerData& data, GP good, CargoRef place) {
  if (!isGood(good) || data.stock[good] <= 0 || !canTakeUnit(rules, data, place)) return false;
  --data.stock[good];
  unitAt(data, place) = good;
  return true;
}

std::optional<CargoRef> loadCargo(const RulesData& rules, PlayerData& data, GP good, std::size_t ship) {
  const auto place = freeCargoSlot(rules, data, ship);
  return place && placeProdAtShip(rules, data, good, *place) ? place : std::nullopt;
}

// The source ship needs no crew, but the receiving one does. The chosen slot is empty, so the swap
// also clears the source. Without a free slot nothing moves.
std::optional<CargoRef> moveCargo(const RulesData& rules, PlayerData& data, CargoRef from,
                                  std::size_t toShip) {
  if (!isOnCard(from) || !unitAt(data, from) || from.ship == toShip) return std::nullopt;
  const auto place = freeCargoSlot(rules, data, toShip);
  if (place) std::swap(unitAt(data, from), unitAt(data, *place));
  return place;
}

// The exchange empties the slot while handing over its content. An empty slot gives an empty
// result and leaves the stock alone, so returnUnsailedCargo can call this for every slot.
std::optional<GP> unloadCargo(PlayerData& data, CargoRef from) {
  if (!isOnCard(from)) return std::nullopt;
  const auto good = std::exchange(unitAt(data, from), std::nullopt);
  if (good) addTo(data.stock[*good], 1);
  return good;
}

bool setTarget(const Ring& ring, PlayerData& data, std::size_t ship, Seat target) {
  if (ship >= kShipCells || !ring.contains(target)) return false;
  FacilitySlot& slot = data.ships[ship];
  if (!slot.built() || target == slot.home) return false;
  slot.target = target;
  return true;
}

// A distance of 3 with a bonus of 1 costs 3 - 1 - 1 = 1. A distance of 1 with the same bonus would
// give -1, which is raised to 0.
int travelCost(const Ring& ring, const PlayerData& data, Seat from, Seat to) {
  return std::max(0, ring.distance(from, to) - 1 - data.shipTravelCostBonus);
}

int shippingCost(const Ring& ring, const PlayerData& data) {
  int cost = 0;
  for (const FacilitySlot& ship : data.ships) {
    if (ship.target && canShip(ship)) cost += travelCost(ring, data, ship.home, *ship.target);
  }
  return cost;
}

bool hasLoadedShipWithoutTarget(const PlayerData& data) {
  return std::ranges::any_of(data.ships, [](const FacilitySlot& ship) {
    return isManned(ship) && !ship.target && !isEmptyCargo(ship.cargo);
  });
}

void returnUnsailedCargo(PlayerData& data) {
  for (std::size_t ship = 0; ship < kShipCells; ++ship) {
    if (canShip(data.ships[ship])) continue;
    for (std::size_t slot = 0; slot < kCargoSlots; ++slot) unloadCargo(data, {ship, slot});
  }
}

// Both refusals come before the first write, so the seat can correct its record and submit again.
// Lack of gold is reported ahead of a missing destination.
SubmitResult finishBuildPhase(const Ring& ring, PlayerData& data) {
  const int cost = shippingCost(ring, data);
  // A seat in debt may still finish when its shipping is free, which is why the cost is tested
  // too.
  if (cost > 0 && data.gold() < cost) return SubmitResult::NoFunds;
  if (hasLoadedShipWithoutTarget(data)) return SubmitResult::NoShipDestination;
  data.gold() -= cost;
  returnUnsailedCargo(data);
  return SubmitResult::Ready;
}

}  // namespace velmora::rules
