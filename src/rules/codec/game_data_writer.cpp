/*
 * Turns a GameData message into its JSON form, the counterpart of the reader. encodeGameData
 * writes the type code and lets std::visit choose the payload overload for the alternative held.
 * The overloads build on shared helpers for the turn start, bids, voyages and trade, so a full
 * game state uses the same keys as the single messages. Several optional or empty parts are left
 * out instead of being written as null.
 */
#include <functional>

#include "rules/codec/messages_json.h"
#include "rules/codec/player_data_json.h"
#include "rules/codec/wire.h"

namespace velmora::rules {
namespace {

using namespace wire;

// Offers of 2, 1, 0 and 3 with one pick made become 2, 1, 0, 3, 6, 1. The reader insists on this
// length and takes the picks from the last place, so the order must stay.
Json writeOffer(const WorkerOffer& offer) {
  Json w = writeNumbers(offer.offered);
  w.push_back(offer.total());
  w.push_back(offer.picksMade);
  return w;
}

Json writeTurnStart(const TurnStart& start) {
  return {{"turn", start.turn},
          {"fptInd", start.fptInd},
          {"fptLoc", number(start.fptLoc)},
          {"w", writeOffer(start.w)},
          {"qwn", start.qwn}};
}

// Shared by a new turn and a game state. The player table is left out when there are no records.
Json writeTurnOpening(const TurnStart& start, const Banks& banks, const Records& players) {
  Json data = writeTurnStart(start);
  data["goldBank"] = banks.goldBank;
  data["vpBank"] = banks.vpBank;
  data["pirateVP"] = banks.pirateVP;
  data["pirateTargetVP"] = banks.pirateTargetVP;
  if (!players.empty()) data["players"] = writeBySeat(players, writePlayerData);
  return data;
}

Json writeBids(const std::vector<BidEntry>& bids) {
  return writeEach(bids, [](const BidEntry& entry) {
    return Json{{"pLen", entry.pLen}, {"pLoc", number(entry.pLoc)}, {"bid", entry.bid}};
  });
}

Json writeShip(ShipRef ship) {
  return Json::array({number(ship.owner), writePlace(ship.cell)});
}

// JSON object keys are text, hence the conversion of the cell's number. Starting from an object
// makes a seat without voyages come out as an empty table and not as null.
Json writeVoyages(const ShipResults& voyages) {
  Json table = Json::object();
  for (const auto& [cell, voyage] : voyages) {
    Json result = {{fData::TARGETPORT, number(voyage.target)},
                   {fData::VP_EARNED, voyage.vp},
                   {fData::GOLD_EARNED, voyage.gold}};
    putIfPresent(result, fData::EXPECTED_VALUE, voyage.expectedValue);
    table[std::to_string(writePlace(cell))] = std::move(result);
  }
  return table;
}

/// Leaves out the earnings of a game that has had no trade yet.
void putPortEarnings(Json& data, const SeatMap<int>& gold, const SeatMap<int>& vp) {
  if (!gold.empty()) data["portEarnedGold"] = writeBySeat(gold, std::identity());
  if (!vp.empty()) data["portEarnedVP"] = writeBySeat(vp, std::identity());
}

// Writes into the caller's object, so that the trade keys lie beside the others in a game state.
void putTrade(Json& data, const TradeResults& trade) {
  if (!trade.tradeResults.empty()) data["tradeResults"] = writeBySeat(trade.tradeResults, writeVoyages);
  putPortEarnings(data, trade.portEarnedGold, trade.portEarnedVP);
}

Json payload(const NewTurn& message) {
  return writeTurnOpening(message.start, message.banks, message.players);
}

// Names only the seat that has bid; the amount is not part of this message.
Json payload(const BidReceived& message) {
  return {{"locIndex", number(message.locIndex)}};
}

Json payload(const BidResults& message) {
  return writeBids(message.list);
}

Json payload(const SelectWorker& message) {
  return {{"locIndex", number(message.locIndex)},
          {"posInBid", message.posInBid},
          {"currRound", message.currRound}};
}

Json payload(const WorkerSelected& message) {
  return {{"locIndex", number(message.locIndex)}, {"workerType", number(message.workerType)}};
}

Json payload(const PhaseStarted& message) {
  return {{"phase", number(message.phase)}};
}

// Unlike writeTurnOpening, this writes the player table even when it is empty, and the number of
// records goes along under "submitted".
Json payload(const BuildResults& message) {
  Json data = writeTurnStart(message.start);
  data["submitted"] = message.players.size();
  data["players"] = writeBySeat(message.players, writePlayerData);
  data["bidResults"] = writeBids(message.bidResults);
  data["selectWorkerCurrPlayerIndex"] = message.selectWorkerCurrPlayerIndex;
  data["selectWorkerCurrRound"] = message.selectWorkerCurrRound;
  putPortEarnings(data, message.portEarnedGold, message.portEarnedVP);
  return data;
}

// Each trade key may be left out, so the payload starts as an object and stays one when nothing is
// added.
Json payload(const TradeResults& message) {
  Json data = Json::object();
  putTrade(data, message);
  return data;
}

Json payload(const PiratePlaced& message) {
  return writeShip(message.ship);
}

Json payload(const PostTradeResults& message) {
  return {{"pirateRes", {{"vp", message.pirateRes.vp}, {"t", message.pirateRes.target}}}};
}

Json payload(const StorageResults& message) {
  return writeBySeat(message.stocks, writeNumbers<Stock>);
}

Json payload(const WorkerLimitResults& message) {
  return writeBySeat(message.idle, writeNumbers<WorkerCounts>);
}

// The seat's own "vp" is a constant 0. The value that counts is the bank's, one level up, and it
// is the only one the reader takes.
Json payload(const ProduceResults& message) {
  const auto writeProduction = [](const Production& production) {
    return Json{{"p", writeNumbers(production.made)}, {"u", writeNumbers(production.used)}, {"vp", 0}};
  };
  return {{"res", writeBySeat(message.res, writeProduction)}, {"vp", message.vpBank}};
}

// The list comes into being with the first row pushed, so a message without entries has no "list"
// key.
Json payload(const GameDone& message) {
  Json data = Json::object();
  for (const RankingEntry& entry : message.list) {
    Json row = Json::object();
    putIfPresent(row, "name", entry.name);
    row["locIndex"] = number(entry.locIndex);
    row["vp"] = entry.vp;
    row["gold"] = entry.gold;
    row["prodSum"] = entry.prodSum;
    data["list"].push_back(std::move(row));
  }
  return data;
}

// Keyed like the voyages, by the text of the ship cell's number, which lets the reader use
// readShipCell for both.
Json writeHolds(const std::map<std::size_t, Cargo>& holds) {
  Json table = Json::object();
  for (const auto& [cell, cargo] : holds) table[std::to_string(writePlace(cell))] = writeCargo(cargo);
  return table;
}

// The reader takes the presence of "step" as the sign that there is detail, so it has to be
// written whenever the rest is.
void putDetail(Json& data, const TurnDetail& detail) {
  data["step"] = number(detail.step);
  data["awaited"] = writeNumbers(detail.awaited);
  data["bidResults"] = writeBids(detail.bidResults);
  if (detail.picker) data["picker"] = payload(*detail.picker);
  data["picks"] = writeEach(detail.picks, [](const WorkerSelected& pick) { return payload(pick); });
}

// The opening must be written first, because the bids are added to its player table.
Json payload(const GameState& message) {
  Json data = writeTurnOpening(message.start, message.banks, message.players);
  // Each bidding seat needs a record in players. Indexing with an unknown seat would create an
  // entry that holds nothing but the bid, and readPlayerData rejects such a record.
  for (const auto& [seat, bid] : message.bids) data["players"][std::to_string(number(seat))]["bid"] = bid;
  data["phase"] = number(message.phase);
  putTrade(data, message.trade);
  if (message.pirateSet) data["pirateSet"] = writeShip(*message.pirateSet);
  if (message.detail) putDetail(data, *message.detail);
  putIfPresent(data, "vpBankShown", message.vpBankShown);
  if (!message.beforeBuild.empty()) data["beforeBuild"] = writeBySeat(message.beforeBuild, writePlayerData);
  if (!message.sailedCargo.empty()) data["sailedCargo"] = writeBySeat(message.sailedCargo, writeHolds);
  return data;
}

}  // namespace

// The code and the payload both derive from the alternative held, so they can't disagree. A new
// alternative needs its own payload overload for the visit to compile.
Json encodeGameData(const GameData& message) {
  Json encoded = Json::object();
  encoded["_game_data"] = number(typeOf(message));
  encoded["data"] = std::visit([](const auto& data) { return payload(data); }, message);
  return encoded;
}

}  // namespace velmora::rules
