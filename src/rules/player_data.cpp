/*
 * Builds a seat's starting record and answers questions about its facilities. The counting
 * functions walk the cells on each call, so they see a moved worker at once. The production and
 * bonus fields are stored values instead, and follow the workers only when updateProductionValues
 * runs after the move.
 */
#include "rules/player_data.h"

#include <algorithm>

namespace velmora::rules {
namespace {

constexpr TileRef kSmallShip{Kind::SEAMAN, 1};
constexpr TileRef kMediumShip{Kind::SEAMAN, 2};

// One body serves both versions of facilities(), with Slot carrying the constness of the record.
// The pirate gets an empty span, so a loop over its cells does nothing.
template <class Slot, class Record>
std::span<Slot> cellsOf(Record& data, Kind kind) {
  switch (kind) {
    case Kind::BUILDER: return data.town;
    case Kind::FARMER: return data.farms;
    case Kind::SEAMAN: return data.ships;
    case Kind::PIRATE: break;
  }
  return {};
}

/// Null for a ship, which changes no field.
int* fieldChangedBy(const Tile& tile, PlayerData& data) {
  // A row that lacks the good or type its field is indexed by gives null too, and
  // updateProductionValues then changes nothing.
  if (!tile.dp) return nullptr;
  switch (*tile.dp) {
    case DP::Mfg: return tile.gp ? &data.production[*tile.gp] : nullptr;
    case DP::BonusSingular: return tile.gp ? &data.bonusSingular[*tile.gp] : nullptr;
    case DP::Storage: return tile.pt ? &data.storage[*tile.pt] : nullptr;
    case DP::BonusMulti: return tile.pt ? &data.bonusMulti[*tile.pt] : nullptr;
    case DP::UnEmpCap: return &data.idleCap;
    case DP::ShipTravelCostBonus: return &data.shipTravelCostBonus;
    case DP::ShipTradeBonus: return &data.shipTradeBonus;
    case DP::IncomingShipTradeBonus: return &data.incomingShipTradeBonus;
    case DP::ShipSingleProductTradeBonus: return &data.shipSingleProductTradeBonus;
  }
  return nullptr;
}

void fillSupply(const RulesData& rules, std::size_t seatCount, PlayerData& data) {
  for (const auto& tiles : rules.tiles) {
    for (const Tile& tile : tiles) data.supplyOf(tile.ref()) = tile.num;
  }
  // This must follow the loop, because it overwrites ship counts with those for this number of
  // seats.
  std::ranges::copy(rules.allowedShipNumByIndexByPlayerNum[seatCount], data.supply[Kind::SEAMAN].begin());
}

}  // namespace

std::span<FacilitySlot> PlayerData::facilities(Kind kind) {
  return cellsOf<FacilitySlot>(*this, kind);
}

std::span<const FacilitySlot> PlayerData::facilities(Kind kind) const {
  return cellsOf<const FacilitySlot>(*this, kind);
}

PlayerData startRecord(const RulesData& rules, std::size_t seatCount, Seat home) {
  PlayerData data;
  fillSupply(rules, seatCount, data);
  data.storage.values.fill(1);
  data.idleCap = 1;
  data.gold() = rules.startGold;

  data.farms.front() = {.id = kSheepHerding.id, .workers = 1};
  // Set by hand to match the worker just placed in the first farm cell, as updateProductionValues
  // is not called here.
  data.production[GP::WOOL] = 1;

  const TileRef ship = data.supplyOf(kSmallShip) > 0 ? kSmallShip : kMediumShip;
  --data.supplyOf(ship);
  data.ships.front() = {.id = ship.id, .workers = 1};
  for (FacilitySlot& cell : data.ships) cell.home = home;
  return data;
}

int startSupply(const RulesData& rules, std::size_t seatCount, TileRef tile) {
  // The home seat marks only the ship cells, so any seat gives the same supply. The floor matters
  // when the starting ship was taken from a supply of 0, which leaves -1.
  return std::max(0, startRecord(rules, seatCount, kSeats.front()).supplyOf(tile));
}

std::vector<std::size_t> getFacilitiesByIndex(const PlayerData& data, TileRef tile) {
  std::vector<std::size_t> found;
  const auto cells = data.facilities(tile.type);
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    if (cells[cell].id == tile.id) found.push_back(cell);
  }
  return found;
}

int getFacilitiesEffectIfExists(const RulesData& rules, const PlayerData& data, TileRef tile) {
  int workers = 0;
  for (const FacilitySlot& slot : data.facilities(tile.type)) {
    if (slot.id == tile.id) workers += slot.workers;
  }
  return rules.tile(tile).effect * workers;
}

int getReqFacilitiesMfgValue(const RulesData& rules, const PlayerData& data, TileRef tile) {
  // A tile without a partner stands in as its own, so the minimum is its plain effect. In a pair,
  // 2 workers at effect 2 make 4 and 3 workers at effect 1 make 3, so the result is 3.
  const TileRef partner = rules.tile(tile).req.value_or(tile);
  return std::min(getFacilitiesEffectIfExists(rules, data, tile),
                  getFacilitiesEffectIfExists(rules, data, partner));
}

int updateProductionValues(const RulesData& rules, PlayerData& data, TileRef tile, bool removing) {
  const Tile& row = rules.tile(tile);
  int* field = fieldChangedBy(row, data);
  if (field == nullptr) return 0;

  int value = row.effect;
  if (row.req) {
    // This reads the worker counts in the record, so the cell must be changed before the call.
    value = getReqFacilitiesMfgValue(rules, data, tile);
  } else if (removing) {
    // An ABS field is set outright, so removal clears it. Any other field is moved by the effect:
    // with 2, a field at 5 goes to 7 on joining and back to 5 on leaving.
    value = row.et == ET::ABS ? 0 : -row.effect;
  }
  *field = row.et == ET::ABS ? value : saturated(*field + value);
  return value;
}

int freePlaces(const RulesData& rules, Kind kind, const FacilitySlot& slot) {
  // Checking for a tile first avoids looking up id 0, and an overfull cell counts as 0 rather than
  // lowering the sum over the kind.
  return slot.built() ? std::max(0, rules.tile({kind, slot.id}).places - slot.workers) : 0;
}

int freePlaces(const RulesData& rules, const PlayerData& data, Kind kind) {
  int places = 0;
  for (const FacilitySlot& slot : data.facilities(kind)) places += freePlaces(rules, kind, slot);
  return places;
}

std::size_t cargoCapacity(const RulesData& rules, const FacilitySlot& ship) {
  return ship.built() ? static_cast<std::size_t>(rules.tile({Kind::SEAMAN, ship.id}).effect) : 0;
}

bool isEmptyCargo(const Cargo& cargo) {
  return cargo == Cargo{};
}

bool isManned(const FacilitySlot& ship) {
  return ship.built() && ship.workers == 1;
}

bool canShip(const FacilitySlot& ship) {
  return isManned(ship) && ship.target && !isEmptyCargo(ship.cargo);
}

int goodsValue(const RulesData& rules, const Stock& stock) {
  std::int64_t value = 0;
  // Summing in 64 bits keeps large stocks from overflowing before the total is fitted back into an
  // int.
  for (const GP good : kGoods) value += std::int64_t{stock[good]} * rules.price(good);
  return saturated(value);
}

}  // namespace velmora::rules
