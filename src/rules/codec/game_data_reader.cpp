/*
 * Turns the JSON form of an engine message into the matching GameData alternative. decodeGameData
 * runs readGameData under tryRead, and the code under "_game_data" selects the reader for the
 * payload under "data". Small readers for the turn start, banks, records, bids and trade are
 * shared between the single messages and the full game state. A value that breaks a rule abandons
 * the whole message, so no half-read one comes out.
 */
#include "rules/codec/messages_json.h"
#include "rules/codec/player_data_json.h"
#include "rules/codec/wire.h"

namespace velmora::rules {
namespace {

using namespace wire;

// The bounds passed to readInt are ints, so the seat count is converted once here.
constexpr int kMaxSeats = static_cast<int>(kSeats.size());

/// The four kinds, their sum, and the picks made.
constexpr std::size_t kOfferLength = 6;
// Limits the list of picks in a game state to kMaxWorkers for each worker kind.
constexpr std::size_t kMaxPicks = kMaxWorkers * kWorkerKinds.size();

// The list 2, 1, 0, 3, 6, 1 gives the offers 2, 1, 0 and 3 and one pick made. The sum in the fifth
// place is neither stored nor compared, since WorkerOffer can work out its total itself. The
// length is tested before any element is used.
WorkerOffer readOffer(const Json& w) {
  require(w.is_array() && w.size() == kOfferLength);
  WorkerOffer offer;
  std::size_t place = 0;
  for (int& offered : offer.offered) offered = readWorkerCount(w[place++]);
  offer.picksMade = readCount(w.back());
  return offer;
}

// These keys lie directly in the payload, not in an object of their own, so the caller passes the
// whole payload. Both the turn and fptInd count from 1.
TurnStart readTurnStart(const Json& data) {
  return {.turn = readInt(member(data, "turn"), 1, kMaxCount),
          .fptInd = readInt(member(data, "fptInd"), 1, kMaxSeats),
          .fptLoc = readSeat(member(data, "fptLoc")),
          .w = readOffer(member(data, "w")),
          .qwn = readCount(member(data, "qwn"))};
}

// The two banks may be below 0, while the pirate's two values may not.
Banks readBanks(const Json& data) {
  return {.goldBank = readSignedCount(member(data, "goldBank")),
          .vpBank = readSignedCount(member(data, "vpBank")),
          .pirateVP = readCount(member(data, "pirateVP")),
          .pirateTargetVP = readCount(member(data, "pirateTargetVP"))};
}

// The result may be empty. readGameState, which can't do without records, tests for that itself.
Records readRecords(const Json& data) {
  return readBySeat(member(data, "players"), readPlayerData);
}

// pLen runs from 0 to one less than the number of seats, unlike posInBid in readSelectWorker,
// which counts from 1.
std::vector<BidEntry> readBids(const Json& list) {
  return readList(list, kSeats.size(), [](const Json& entry) {
    return BidEntry{.pLen = readInt(member(entry, "pLen"), 0, kMaxSeats - 1),
                    .pLoc = readSeat(member(entry, "pLoc")),
                    .bid = readCount(member(entry, "bid"))};
  });
}

SelectWorker readSelectWorker(const Json& data) {
  return {.locIndex = readSeat(member(data, "locIndex")),
          .posInBid = readInt(member(data, "posInBid"), 1, kMaxSeats),
          .currRound = readCount(member(data, "currRound"))};
}

WorkerSelected readWorkerSelected(const Json& data) {
  return {.locIndex = readSeat(member(data, "locIndex")), .workerType = readKind(member(data, "workerType"))};
}

// The two selectWorker values may be absent and then count as 1. The "submitted" count that the
// writer adds is not read, because the size of the player table gives the same number.
BuildResults readBuildResults(const Json& data) {
  return {
      .start = readTurnStart(data),
      .players = readRecords(data),
      .bidResults = readBids(member(data, "bidResults")),
      .selectWorkerCurrPlayerIndex =
          readIfPresent(member(data, "selectWorkerCurrPlayerIndex"), readCount).value_or(1),
      .selectWorkerCurrRound = readIfPresent(member(data, "selectWorkerCurrRound"), readCount).value_or(1),
      .portEarnedGold = readBySeat(member(data, "portEarnedGold"), readCount),
      .portEarnedVP = readBySeat(member(data, "portEarnedVP"), readCount)};
}

// The table is keyed by ship cell. Only the expected value may be missing from a voyage.
ShipResults readVoyages(const Json& table) {
  return readKeyed(table, readShipCell, [](const Json& result) {
    return ShipResult{.target = readSeat(member(result, fData::TARGETPORT)),
                      .vp = readCount(member(result, fData::VP_EARNED)),
                      .gold = readCount(member(result, fData::GOLD_EARNED)),
                      .expectedValue = readIfPresent(member(result, fData::EXPECTED_VALUE), readCount)};
  });
}

// Takes the payload itself, so that it serves both the trade message and a game state, which holds
// the same three keys beside its others.
TradeResults readTrade(const Json& data) {
  return {.tradeResults = readBySeat(member(data, "tradeResults"), readVoyages),
          .portEarnedGold = readBySeat(member(data, "portEarnedGold"), readCount),
          .portEarnedVP = readBySeat(member(data, "portEarnedVP"), readCount)};
}

// The length is tested first because front and back need elements to return. The owner comes
// before the ship's cell, as writeShip puts them.
ShipRef readShip(const Json& pair) {
  require(pair.is_array() && pair.size() == 2);
  return {readSeat(pair.front()), readShipCell(pair.back())};
}

PirateTrack readPirateTrack(const Json& track) {
  return {.vp = readCount(member(track, "vp")), .target = readCount(member(track, "t"))};
}

// Signed, because a seat in debt has a stock below 0.
Stock readStock(const Json& list) {
  Stock stock;
  readEach(list, stock, readSignedCount);
  return stock;
}

WorkerCounts readIdleWorkers(const Json& list) {
  WorkerCounts idle;
  readEach(list, idle, readWorkerCount);
  return idle;
}

// An empty list under "u" is accepted and leaves the used amounts as a new Production has them.
// The writer's "vp" for the seat is ignored.
Production readProduction(const Json& result) {
  Production production;
  readEach(member(result, "p"), production.made, readCount);
  if (const Json& used = member(result, "u"); !isEmptyList(used)) readEach(used, production.used, readCount);
  return production;
}

/// A seat's victory points are never below 0, and a finished game adds them to the player's experience.
RankingEntry readRankingEntry(const Json& row) {
  return {.name = readIfPresent(member(row, "name"), readName),
          .locIndex = readSeat(member(row, "locIndex")),
          .vp = readCount(member(row, "vp")),
          .gold = readSignedCount(member(row, "gold")),
          .prodSum = readSignedCount(member(row, "prodSum"))};
}

// The step must lie between Bidding and GameOver. The picker may be missing, which means that the
// detail names no one to pick.
TurnDetail readDetail(const Json& data) {
  return {.step = readKey(member(data, "step"), TurnStep::Bidding, TurnStep::GameOver),
          .awaited = readSeatSet(member(data, "awaited")),
          .bidResults = readBids(member(data, "bidResults")),
          .picker = readIfPresent(member(data, "picker"), readSelectWorker),
          .picks = readList(member(data, "picks"), kMaxPicks, readWorkerSelected)};
}

// Most parts come from the same readers as the single messages. What can't be expressed in the
// initialiser, such as the detail and the bids, is filled in afterwards.
GameState readGameState(const Json& data) {
  GameState state{.start = readTurnStart(data),
                  .banks = readBanks(data),
                  .players = readRecords(data),
                  .phase = readPhase(member(data, "phase")),
                  .trade = readTrade(data),
                  .pirateSet = readIfPresent(member(data, "pirateSet"), readShip),
                  .vpBankShown = readIfPresent(member(data, "vpBankShown"), readSignedCount)};
  require(!state.players.empty());
  // The step decides whether there is any detail at all. When it is null, the other detail keys
  // are not looked at.
  if (!member(data, "step").is_null()) state.detail = readDetail(data);
  state.beforeBuild = readBySeat(member(data, "beforeBuild"), readPlayerData);
  // Two levels of keys: the seat first, then the ship's cell, with the cargo below.
  state.sailedCargo = readBySeat(member(data, "sailedCargo"),
                                 [](const Json& holds) { return readKeyed(holds, readShipCell, readCargo); });

  // Bids travel inside the player records, so the table is read a second time for them alone. A
  // seat without a bid gets no entry, while a bid of 0 is kept, as the two mean different things.
  const auto readBid = [](const Json& record) { return readIfPresent(member(record, "bid"), readCount); };
  for (const auto& [seat, bid] : readBySeat(member(data, "players"), readBid)) {
    if (bid) state.bids[seat] = *bid;
  }
  return state;
}

// Some payloads are objects with named keys, others are bare: the bid results are a list, a placed
// pirate is a pair, and the storage and worker limit results are tables by seat. A new message
// type needs a case here as well as a payload function in the writer.
GameData readGameData(const Json& message) {
  const Json& data = member(message, "data");
  switch (readKey(member(message, "_game_data"), GameDataType::NewTurn, GameDataType::GameState)) {
    case GameDataType::NewTurn: return NewTurn{readTurnStart(data), readBanks(data), readRecords(data)};
    case GameDataType::BidReceived: return BidReceived{readSeat(member(data, "locIndex"))};
    case GameDataType::BidResults: return BidResults{readBids(data)};
    case GameDataType::SelectWorker: return readSelectWorker(data);
    case GameDataType::WorkerSelected: return readWorkerSelected(data);
    case GameDataType::TurnPhase: return PhaseStarted{readPhase(member(data, "phase"))};
    case GameDataType::BuildResults: return readBuildResults(data);
    case GameDataType::TradeResults: return readTrade(data);
    case GameDataType::PiratePlaced: return PiratePlaced{readShip(data)};
    case GameDataType::PostTradeResults: return PostTradeResults{readPirateTrack(member(data, "pirateRes"))};
    case GameDataType::StorageResults: return StorageResults{readBySeat(data, readStock)};
    case GameDataType::WorkerLimitResults: return WorkerLimitResults{readBySeat(data, readIdleWorkers)};
    // The "vp" read here stands beside the seat table and is the bank's value, which may be below
    // 0.
    case GameDataType::ProduceResults:
      return ProduceResults{readBySeat(member(data, "res"), readProduction),
                            readSignedCount(member(data, "vp"))};
    case GameDataType::GameDone:
      return GameDone{readList(member(data, "list"), kSeats.size(), readRankingEntry)};
    case GameDataType::GameState: return readGameState(data);
  }
  // Reached only by a code that readKey lets through but no case names.
  throw Malformed();
}

}  // namespace

std::optional<GameData> decodeGameData(const Json& message) {
  return tryRead(message, readGameData);
}

}  // namespace velmora::rules
