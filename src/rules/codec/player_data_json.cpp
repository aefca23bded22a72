/*
 * Converts a seat's PlayerData to JSON and back. The tile supplies and the facilities are written
 * as one list per kind, and only ship cells carry a target, a home and cargo. Both directions
 * share supplyOfKind, so they agree on how many supply entries a kind has. The read functions are
 * meant to run under a caller that handles Malformed.
 */
#include "rules/codec/player_data_json.h"

#include <span>

#include "rules/codec/wire.h"

namespace velmora::rules::wire {
namespace {

/// A ship without a target and an empty cargo slot are written as 0.
template <class Key>
int numberOrZero(const std::optional<Key>& key) {
  // This works only as long as no real seat or good has the number 0, since it would read back as
  // empty.
  return key ? number(*key) : 0;
}

// Only an exact 0 means empty. A value that is no integer compares unequal to 0 and goes on to the
// reader, which decides about it.
template <class Read>
std::optional<ReadResult<Read>> readUnlessZero(const Json& value, Read read) {
  if (asInt(value) == 0) return std::nullopt;
  return read(value);
}

// Kinds differ in their number of tiles, so only the first kTileCount entries belong to the wire
// form. The template serves the const record when writing and the mutable one when reading. The
// span points into the record, so filling it changes the supply directly.
template <class Record>
auto supplyOfKind(Record& data, Kind kind) {
  return std::span(data.supply[kind].values).first(static_cast<std::size_t>(kTileCount[kind]));
}

// The earned points of a ship are written as 0 and not read back by readSlot.
Json writeSlot(Kind kind, const FacilitySlot& slot) {
  Json cell = Json::object();
  cell[fData::ID] = slot.id;
  cell[fData::WORKER] = slot.workers;
  if (kind != Kind::SEAMAN) return cell;
  cell[fData::TARGETPORT] = numberOrZero(slot.target);
  cell[fData::HOMEPORT] = number(slot.home);
  cell[fData::CARGO] = writeCargo(slot.cargo);
  cell[fData::VP_EARNED] = 0;
  putIfPresent(cell, fData::EXPECTED_VALUE, slot.expectedValue);
  return cell;
}

// The id may run from 0 up to the number of tiles of the kind, and the staff up to kMaxPlaces.
// Cells other than ships stop there, and any ship keys in them are ignored.
FacilitySlot readSlot(Kind kind, const Json& cell) {
  FacilitySlot slot{.id = readInt(member(cell, fData::ID), 0, kTileCount[kind]),
                    .workers = readInt(member(cell, fData::WORKER), 0, kMaxPlaces)};
  if (kind != Kind::SEAMAN) return slot;
  slot.target = readUnlessZero(member(cell, fData::TARGETPORT), readSeat);
  slot.home = readSeat(member(cell, fData::HOMEPORT));
  slot.cargo = readCargo(member(cell, fData::CARGO));
  slot.expectedValue = readIfPresent(member(cell, fData::EXPECTED_VALUE), readCount);
  return slot;
}

// Kinds are numbered from 1, so kind 1 has its list at index 0. The size test keeps that index
// within the array. The result refers into the given JSON and must not outlive it.
const Json& listOfKind(const Json& lists, Kind kind) {
  require(lists.is_array() && lists.size() == kFacilityKinds.size());
  return lists[static_cast<std::size_t>(number(kind) - 1)];
}

}  // namespace

// Empty slots are written too, so each unit keeps its position: a good numbered 2 followed by an
// empty slot begins the list with 2, 0.
Json writeCargo(const Cargo& cargo) {
  return writeEach(cargo, numberOrZero<GP>);
}

Cargo readCargo(const Json& list) {
  Cargo cargo;
  readEach(list, cargo, [](const Json& unit) { return readUnlessZero(unit, readGood); });
  return cargo;
}

// The lists per kind follow the order of kFacilityKinds, while listOfKind finds them by the kind's
// number. The two must agree, or a record would be read back with its kinds mixed up.
Json writePlayerData(const PlayerData& data) {
  Json record = Json::object();
  record[DPKey::Resource] =
      writeEach(kFacilityKinds, [&](Kind kind) { return writeNumbers(supplyOfKind(data, kind)); });
  record[DPKey::Facility] = writeEach(kFacilityKinds, [&](Kind kind) {
    return writeEach(data.facilities(kind), [&](const FacilitySlot& slot) { return writeSlot(kind, slot); });
  });
  record[DPKey::Produced] = writeNumbers(data.stock);
  record[DPKey::Storage] = writeNumbers(data.storage);
  record[DPKey::Mfg] = writeNumbers(data.production);
  record[DPKey::UnEmpWorker] = writeNumbers(data.idle);
  record[DPKey::UnEmpCap] = data.idleCap;
  record[DPKey::ShipTravelCostBonus] = data.shipTravelCostBonus;
  record[DPKey::ShipTradeBonus] = data.shipTradeBonus;
  record[DPKey::IncomingShipTradeBonus] = data.incomingShipTradeBonus;
  record[DPKey::ShipSingleProductTradeBonus] = data.shipSingleProductTradeBonus;
  record[DPKey::BonusSingular] = writeNumbers(data.bonusSingular);
  record[DPKey::BonusMulti] = writeNumbers(data.bonusMulti);
  record["payout"] = data.payout;
  return record;
}

// Supplies and cells are filled in place, kind by kind. Keys not named here are passed over, which
// allows a game state to add a "bid" to the same record.
PlayerData readPlayerData(const Json& record) {
  PlayerData data;
  for (const Kind kind : kFacilityKinds) {
    readEach(listOfKind(member(record, DPKey::Resource), kind), supplyOfKind(data, kind), readCount);
    readEach(listOfKind(member(record, DPKey::Facility), kind), data.facilities(kind),
             [&](const Json& cell) { return readSlot(kind, cell); });
  }
  // A seat that bid more than it had is in debt, so a stock may be below 0.
  readEach(member(record, DPKey::Produced), data.stock, readSignedCount);
  readEach(member(record, DPKey::Storage), data.storage, readSignedCount);
  readEach(member(record, DPKey::Mfg), data.production, readSignedCount);
  // Idle workers have a range of their own, unlike the signed values around them.
  readEach(member(record, DPKey::UnEmpWorker), data.idle, readWorkerCount);
  data.idleCap = readSignedCount(member(record, DPKey::UnEmpCap));
  data.shipTravelCostBonus = readSignedCount(member(record, DPKey::ShipTravelCostBonus));
  data.shipTradeBonus = readSignedCount(member(record, DPKey::ShipTradeBonus));
  data.incomingShipTradeBonus = readSignedCount(member(record, DPKey::IncomingShipTradeBonus));
  data.shipSingleProductTradeBonus = readSignedCount(member(record, DPKey::ShipSingleProductTradeBonus));
  readEach(member(record, DPKey::BonusSingular), data.bonusSingular, readSignedCount);
  readEach(member(record, DPKey::BonusMulti), data.bonusMulti, readSignedCount);
  // A record without a payout reads as 0, which buyTile takes to mean that no tile has been bought
  // this turn.
  data.payout = readIfPresent(member(record, "payout"), readCount).value_or(0);
  return data;
}

}  // namespace velmora::rules::wire
