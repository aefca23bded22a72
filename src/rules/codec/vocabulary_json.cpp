/*
 * Builds the table of names, numbers and short keys that this build is compiled with, and checks a
 * pushed table against it. Some numbers come from the program's own constants, while the plain
 * enumerations are spelled out by name and numbered by their order. The check builds the same
 * table again and compares only the entries that the pushed one holds.
 */
#include "rules/codec/vocabulary_json.h"

#include <initializer_list>

#include "rules/codec/player_data_json.h"
#include "rules/codec/wire.h"
#include "rules/game_data.h"

namespace velmora::rules::wire {
namespace {

// Needs the dyes to be numbered without gaps. In the GP table below they run from 10 to 14, which
// gives 5.
constexpr int kDyeKinds = number(GP::DYE5) - number(GP::DYE1) + 1;

/// An enumeration whose members count up.
Json enumeration(std::initializer_list<const char*> names, int first = 1) {
  Json members = Json::object();
  for (const char* name : names) members[name] = first++;
  return members;
}

Json gameDataTypes() {
  return {{"NewTurn", number(NewTurn::kType)},
          {"BidReceived", number(BidReceived::kType)},
          {"BidResults", number(BidResults::kType)},
          {"WorkerSelected", number(WorkerSelected::kType)},
          {"SelectWorker", number(SelectWorker::kType)},
          {"BuildResults", number(BuildResults::kType)},
          {"PiratePlaced", number(PiratePlaced::kType)},
          {"TradeResults", number(TradeResults::kType)},
          {"PostTradeResults", number(PostTradeResults::kType)},
          {"StorageResults", number(StorageResults::kType)},
          {"WorkerLimitResults", number(WorkerLimitResults::kType)},
          {"ProduceResults", number(ProduceResults::kType)},
          {"TurnPhase", number(PhaseStarted::kType)},
          {"GameDone", number(GameDone::kType)},
          {"GameState", number(GameState::kType)}};
}

// `tiles_json.cpp` uses the same constants for a tile's `dp`, so the words announced here and
// those in the tile lists cannot drift apart.
Json recordKeys() {
  return {{"Resource", DPKey::Resource},
          {"Facility", DPKey::Facility},
          {"Produced", DPKey::Produced},
          {"Storage", DPKey::Storage},
          {"Mfg", DPKey::Mfg},
          {"UnEmpWorker", DPKey::UnEmpWorker},
          {"UnEmpCap", DPKey::UnEmpCap},
          {"ShipTravelCostBonus", DPKey::ShipTravelCostBonus},
          {"ShipTradeBonus", DPKey::ShipTradeBonus},
          {"IncomingShipTradeBonus", DPKey::IncomingShipTradeBonus},
          {"ShipSingleProductTradeBonus", DPKey::ShipSingleProductTradeBonus},
          {"BonusSingular", DPKey::BonusSingular},
          {"BonusMulti", DPKey::BonusMulti}};
}

Json cellKeys() {
  return {{"ID", fData::ID},
          {"WORKER", fData::WORKER},
          {"CARGO", fData::CARGO},
          {"TARGETPORT", fData::TARGETPORT},
          {"HOMEPORT", fData::HOMEPORT},
          {"VP_EARNED", fData::VP_EARNED},
          {"GOLD_EARNED", fData::GOLD_EARNED},
          {"NAME", fData::NAME},
          {"TYPE", fData::TYPE},
          {"REQUIRE", fData::REQUIRE},
          {"AMOUNT", fData::AMOUNT},
          {"EXPECTED_VALUE", fData::EXPECTED_VALUE},
          {"IS_EXT_FACILITY", fData::IS_EXT_FACILITY}};
}

bool agrees(const Json& ours, const Json& theirs) {
  // Numbers and lists must be equal as a whole, so a longer list is refused, while an object may
  // have extra words. Against INC 1 and ABS 2, a table that adds a third word passes, but one that
  // gives ABS as 3 or leaves it out fails.
  if (!ours.is_object()) return ours == theirs;
  for (const auto& word : ours.items()) {
    if (word.value() != member(theirs, word.key())) return false;
  }
  return true;
}

}  // namespace

Json writeVocabulary() {
  Json table = Json::object();
  table["maxFacilitySpace"] = {kTownCells, kFarmCells, kShipCells};
  table["dyeNum"] = kDyeKinds;
  table["type"] = enumeration({"BUILDER", "FARMER", "SEAMAN", "PIRATE"});
  table["playerType"] = enumeration({"Human", "AI"});
  table["turnPhase"] = enumeration(
      {"WorkerBid", "BidResults", "WorkerPick", "Build", "PiratePlace", "Trade", "Storage", "Produce"});
  table["gameDataType"] = gameDataTypes();
  table["productType"] = enumeration({"WOOL", "DYE", "CLOTH", "FG"});
  table["ET"] = enumeration({"INC", "ABS"});
  table["MsgType"] = enumeration({"INFO", "IMPORTANT", "CRITICAL", "USER_MSG"});
  table["GP"] = enumeration({"GOLD", "VP", "FG1", "FG2", "FG3", "FG4", "FG5", "CLOTH", "WOOL", "DYE1", "DYE2",
                             "DYE3", "DYE4", "DYE5"});
  // Continues after the last position so that no number is used twice: if that is 14, WORKER is 15
  // and STORAGE 16.
  table["GP_EXT"] = enumeration({"WORKER", "STORAGE"}, number(kPositions.back()) + 1);
  table["GP2Type"] =
      writeEach(kPositions, [](GP position) { return isGood(position) ? number(typeOf(position)) : 0; });
  table["PT2GP"] = writeEach(kProductTypes, [](ProductType type) { return number(leadingGood(type)); });
  table["DP"] = recordKeys();
  table["fData"] = cellKeys();
  return table;
}

bool keepsVocabulary(const Json& pushed) {
  // Kept in a variable because `items()` only refers to the table, and a temporary could be gone
  // while the loop runs.
  const Json vocabulary = writeVocabulary();
  for (const auto& entry : vocabulary.items()) {
    const Json& theirs = member(pushed, entry.key());
    // A missing or null entry counts as agreement, so a push may hold just a few settings. Keys
    // outside the vocabulary are not looked at.
    if (!theirs.is_null() && !agrees(entry.value(), theirs)) return false;
  }
  return true;
}

}  // namespace velmora::rules::wire
