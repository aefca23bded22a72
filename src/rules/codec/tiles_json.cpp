/*
 * Writes the tile lists as nested JSON lists, one per facility kind, and reads them back. A tile's
 * kind and id come from its place in the lists, not from its row, so the order of both lists
 * carries meaning. Optional fields are left out when writing and take their defaults when reading.
 * Each tile is checked for a playable combination of fields as soon as its row is read.
 */
#include "rules/codec/tiles_json.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/files.h"
#include "rules/codec/player_data_json.h"
#include "rules/codec/wire.h"

namespace velmora::rules::wire {
namespace {

// Shared upper limit of effect, cost and number of tiles.
constexpr int kMaxTileValue = 1000;

struct FieldKey {
  DP field;
  std::string_view key;
};

// Used in both directions. `writeTile` dereferences what it finds here, so every `dp` that a tile
// can have needs a row.
constexpr std::array kFieldKeys{
    FieldKey{DP::Storage, DPKey::Storage},
    FieldKey{DP::Mfg, DPKey::Mfg},
    FieldKey{DP::UnEmpCap, DPKey::UnEmpCap},
    FieldKey{DP::ShipTravelCostBonus, DPKey::ShipTravelCostBonus},
    FieldKey{DP::ShipTradeBonus, DPKey::ShipTradeBonus},
    FieldKey{DP::IncomingShipTradeBonus, DPKey::IncomingShipTradeBonus},
    FieldKey{DP::ShipSingleProductTradeBonus, DPKey::ShipSingleProductTradeBonus},
    FieldKey{DP::BonusSingular, DPKey::BonusSingular},
    FieldKey{DP::BonusMulti, DPKey::BonusMulti},
};

Json writeTile(const Tile& tile) {
  Json row = {{fData::ID, tile.id}, {fData::NAME, tile.name}};
  if (tile.dp) row["dp"] = std::ranges::find(kFieldKeys, *tile.dp, &FieldKey::field)->key;
  if (tile.gp) row["gp"] = number(*tile.gp);
  if (tile.pt) row[fData::TYPE] = number(*tile.pt);
  row["effect"] = tile.effect;
  // INC is left out, and `readTile` puts it back when `et` is missing.
  if (tile.et == ET::ABS) row["et"] = number(tile.et);
  row[fData::WORKER] = tile.places;
  row["cost"] = tile.cost;
  row[fData::AMOUNT] = tile.num;
  if (tile.req) row[fData::REQUIRE] = {{"type", number(tile.req->type)}, {fData::ID, tile.req->id}};
  if (tile.extendedOnly) row[fData::IS_EXT_FACILITY] = 1;
  return row;
}

DP readField(const Json& key) {
  const auto known = std::ranges::find(kFieldKeys, readText(key), &FieldKey::key);
  require(known != kFieldKeys.end());
  return known->field;
}

ProductType readProductType(const Json& value) {
  return readKey(value, kProductTypes.front(), kProductTypes.back());
}

ET readEffectType(const Json& value) {
  return readKey(value, ET::INC, ET::ABS);
}

TileRef readPartner(const Json& row) {
  const Kind kind = readKey(member(row, "type"), Kind::BUILDER, Kind::FARMER);
  // The highest id depends on the kind just read, so the partner is a tile that exists in that
  // kind's list.
  return {kind, readInt(member(row, fData::ID), 1, kTileCount[kind])};
}

bool isPlayable(const Tile& tile) {
  // The good and the product type must be present exactly when the field calls for them: a Mfg
  // tile without a good is refused, and so is a Storage tile with one.
  const bool needsGood = tile.dp == DP::Mfg || tile.dp == DP::BonusSingular;
  const bool needsType = tile.dp == DP::Storage || tile.dp == DP::BonusMulti;
  if (!isPlainFileName(tile.name) || tile.gp.has_value() != needsGood || tile.pt.has_value() != needsType)
    return false;
  if (tile.type != Kind::SEAMAN) return tile.dp.has_value();
  // A ship has no `dp`, so the tests above already demand that it has neither good nor type. Its
  // effect is held to the number of cargo slots, a tighter limit than for other tiles.
  return !tile.dp && tile.places == 1 && tile.effect <= static_cast<int>(kCargoSlots);
}

Tile readTile(const Json& row, TileRef place) {
  Tile tile{.type = place.type,
            .id = place.id,
            .name = readText(member(row, fData::NAME)),
            .dp = readIfPresent(member(row, "dp"), readField),
            .gp = readIfPresent(member(row, "gp"), readGood),
            .pt = readIfPresent(member(row, fData::TYPE), readProductType),
            .effect = readInt(member(row, "effect"), 1, kMaxTileValue),
            .et = readIfPresent(member(row, "et"), readEffectType).value_or(ET::INC),
            .places = readInt(member(row, fData::WORKER), 1, kMaxPlaces),
            .cost = readInt(member(row, "cost"), 1, kMaxTileValue),
            .num = readInt(member(row, fData::AMOUNT), 0, kMaxTileValue),
            .req = readIfPresent(member(row, fData::REQUIRE), readPartner),
            .extendedOnly = asInt(member(row, fData::IS_EXT_FACILITY)) == 1};
  // The id may be missing, but if it is there it must match the position: the third row may say 3
  // or nothing, while 4 is refused.
  require(readIfPresent(member(row, fData::ID), readCount).value_or(tile.id) == tile.id && isPlayable(tile));
  return tile;
}

}  // namespace

Json writeTiles(const TileLists& tiles) {
  return writeEach(tiles, [](const std::vector<Tile>& list) { return writeEach(list, writeTile); });
}

TileLists readTiles(const Json& lists) {
  TileLists tiles;
  auto nextKind = kFacilityKinds.begin();
  readEach(lists, tiles, [&](const Json& rows) {
    // Relies on `kFacilityKinds` having the order and length of `TileLists`. `readEach` checks the
    // number of lists before its first call, so a longer table cannot move this past the end.
    const Kind kind = *nextKind++;
    std::vector<Tile> list(static_cast<std::size_t>(kTileCount[kind]));
    int id = 0;
    // The list already has its kind's tile count, so a row too many or too few is refused. The id
    // is raised before use and so starts at 1.
    readEach(rows, list, [&](const Json& row) { return readTile(row, {kind, ++id}); });
    return list;
  });
  return tiles;
}

}  // namespace velmora::rules::wire
