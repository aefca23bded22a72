/*
 * Carries each game-data message into a device's replica: the seats' records, the top bar and the
 * turn's progress. replicate lets the progress follow the message first, because the trade steps
 * read their figures from it, then visits the message and runs the small steps that can also be
 * called singly. Gold and victory points from messages go through credit, which also lowers the
 * shown bank, and losses go through cut. restore works from the engine's record instead: it
 * replays the turn's opening or takes the trade back, so that the replica stands where the message
 * stream would have left it.
 */
#include "rules/replication.h"

#include <algorithm>
#include <utility>

#include "base/overloaded.h"

namespace velmora::rules {
namespace {

int earnedBy(const SeatMap<int>& earnings, Seat seat) {
  const auto earned = earnings.find(seat);
  return earned == earnings.end() ? 0 : earned->second;
}

// Pays a seat and returns what was paid; negative gold is a charge, which payBid relies on. A seat
// without a record gets zeros and leaves the bank alone, and the bank falls only while the top bar
// has one to show.
Credit credit(Replica& replica, Seat seat, int vp, int gold) {
  PlayerData* data = replica.find(seat);
  if (data == nullptr) return {};
  addTo(data->stock[GP::VP], vp);
  addTo(data->gold(), gold);
  if (replica.topBar.vpBank) addTo(*replica.topBar.vpBank, -vp);
  return {.vp = vp, .gold = gold};
}

/// Lowers a count to what is kept of it, and returns the loss.
int cut(int& count, int kept) {
  // A limit above the count never raises it: 7 kept to 5 loses 2, while 3 kept to 5 loses 0.
  const int lost = std::max(0, count - kept);
  count -= lost;
  return lost;
}

// The map is assigned whole only while it is empty. After that each record is overwritten in
// place, since a new map would break the promise that a seat's record keeps its address.
void adoptRecords(Replica& replica, const Records& players) {
  if (replica.players.empty()) {
    replica.players = players;
  } else {
    replaceRecords(replica, players);
  }
}

void showTurn(TopBar& bar, const TurnStart& start) {
  bar.turn = start.turn;
  bar.workersLeft = start.qwn;
}

void creditTrade(Replica& replica, const PostTradeResults& message) {
  // The earnings come from the progress, while the message supplies only the pirate's result. A
  // pier is paid only for a seat that has an entry in tradeResults, even one without voyages.
  for (const auto& [seat, voyages] : replica.progress.trade().tradeResults) {
    for (const auto& voyage : voyages) creditShip(replica, {seat, voyage.first});
    creditPier(replica, seat);
  }
  clearShips(replica);
  endTrade(replica, message);
}

/// Adds the trade's earnings `times` times: each voyage's to its owner, and each pier's to its seat. Returns
/// the victory points added.
int addEarnings(Records& players, const TradeResults& trade, int times) {
  // With `times` 1 this pays and with -1 it takes back, and the returned sum carries the same
  // sign. Voyages of 3 and 2 points and a pier of 1 give 6 or -6. A seat without a record adds
  // nothing to the sum. The factor is widened to 64 bits before multiplying, so the product cannot
  // overflow an int.
  int added = 0;
  const auto add = [&](Seat seat, int vp, int gold) {
    const auto record = players.find(seat);
    if (record == players.end()) return;
    addTo(record->second.stock[GP::VP], std::int64_t{times} * vp);
    addTo(record->second.gold(), std::int64_t{times} * gold);
    addTo(added, std::int64_t{times} * vp);
  };
  for (const auto& [seat, voyages] : trade.tradeResults) {
    for (const auto& [cell, voyage] : voyages) add(seat, voyage.vp, voyage.gold);
    add(seat, earnedBy(trade.portEarnedVP, seat), earnedBy(trade.portEarnedGold, seat));
  }
  return added;
}

/// The devices pay the first player, the bids and the picked workers into the records of NewTurn. A build
/// record has them already, and a server that sends no detail gives no record of NewTurn beside it.
void replayOpening(Replica& replica, const GameState& state) {
  const TurnDetail& detail = replica.progress.detail();
  // True for a seat whose build has come in: it is no longer awaited and has no record in
  // beforeBuild to go back to. Paying such a seat again would count its opening twice.
  const auto holdsBuildRecord = [&](Seat seat) {
    return detail.step == TurnStep::Building && !detail.awaited.contains(seat) &&
           !state.beforeBuild.contains(seat);
  };
  if (!holdsBuildRecord(state.start.fptLoc)) payFirstPlayer(replica, state.start.fptLoc);
  // Bids are charged when BidResults arrives, so while bidding is the current step only the first
  // player's gold is due.
  if (detail.step == TurnStep::Bidding) return;
  SeatMap<int> bids = state.bids;
  // An entry in the turn's detail overrides the state's bid for the same seat, so each seat is
  // charged once: 2 in the state and 3 in the detail charges 3, not 5.
  for (const BidEntry& entry : detail.bidResults) bids.insert_or_assign(entry.pLoc, entry.bid);
  for (const auto& [seat, bid] : bids) {
    if (!holdsBuildRecord(seat)) payBid(replica, {.pLoc = seat, .bid = bid});
  }
  for (const WorkerSelected& pick : detail.picks) {
    if (!holdsBuildRecord(pick.locIndex)) addPickedWorker(replica, pick);
  }
}

/// Returns the victory points taken back.
int takeBackTrade(Replica& replica, const GameState& state) {
  // Puts the cargo back that payTradeAhead took out, then reverses its payments. The negation
  // turns the negative sum of addEarnings into a positive number for the bank.
  for (const auto& [seat, holds] : state.sailedCargo) {
    PlayerData* data = replica.find(seat);
    for (const auto& [cell, cargo] : holds) {
      if (data != nullptr && cell < kShipCells) data->ships[cell].cargo = cargo;
    }
  }
  return -addEarnings(replica.players, state.trade, -1);
}

}  // namespace

PlayerData* Replica::find(Seat seat) {
  const auto record = players.find(seat);
  return record == players.end() ? nullptr : &record->second;
}

const PlayerData* Replica::find(Seat seat) const {
  const auto record = players.find(seat);
  return record == players.end() ? nullptr : &record->second;
}

// A message type without a handler of its own falls to the generic lambda, so a newly added type
// compiles and moves only the progress.
void replicate(Replica& replica, const GameData& message) {
  replica.progress.follow(message);
  std::visit(Overloaded{
                 [&](const NewTurn& turn) {
                   beginTurn(replica, turn);
                   payFirstPlayer(replica, turn.start.fptLoc);
                 },
                 [&](const BidResults& bids) {
                   for (const BidEntry& entry : bids.list) payBid(replica, entry);
                 },
                 [&](const WorkerSelected& pick) { addPickedWorker(replica, pick); },
                 [&](const BuildResults& built) { replaceRecords(replica, built.players); },
                 [&](const PostTradeResults& trade) { creditTrade(replica, trade); },
                 [&](const StorageResults& storage) {
                   for (const auto& [seat, kept] : storage.stocks) cutStock(replica, seat, kept);
                 },
                 [&](const WorkerLimitResults& limits) {
                   for (const auto& [seat, kept] : limits.idle) cutIdleWorkers(replica, seat, kept);
                 },
                 [&](const ProduceResults& produced) {
                   for (const auto& [seat, production] : produced.res)
                     addProduction(replica, seat, production);
                   endProduction(replica, produced);
                 },
                 [&](const GameState& state) { restore(replica, state); },
                 [](const auto& /*movesOnlyTheProgress*/) {},
             },
             message);
}

void beginTurn(Replica& replica, const NewTurn& message) {
  showTurn(replica.topBar, message.start);
  // Later turns keep the records that every device has changed alike since the build results.
  if (message.start.turn == 1 || replica.players.empty()) adoptRecords(replica, message.players);
  // Records kept from the previous turn still hold its payout, so it is cleared here for all
  // seats.
  for (auto& record : replica.players) record.second.payout = 0;
}

int payFirstPlayer(Replica& replica, Seat firstPlayer) {
  return credit(replica, firstPlayer, 0, kFirstPlayerGold).gold;
}

int payBid(Replica& replica, const BidEntry& entry) {
  // The bid goes in as negative gold and the result is negated back: a bid of 3 credits -3 and
  // returns 3.
  return -credit(replica, entry.pLoc, 0, -entry.bid).gold;
}

bool addPickedWorker(Replica& replica, const WorkerSelected& pick) {
  PlayerData* data = replica.find(pick.locIndex);
  // A seat that already has kMaxWorkers idle workers of this kind gets no more, and the caller
  // learns it from the false.
  if (data == nullptr || data->idle[pick.workerType] >= kMaxWorkers) return false;
  ++data->idle[pick.workerType];
  return true;
}

void replaceRecords(Replica& replica, const Records& players) {
  for (const auto& [seat, record] : players) {
    // Seats missing from `players` keep their record, and seats unknown to the replica are not
    // added.
    if (PlayerData* data = replica.find(seat)) *data = record;
  }
}

void takeUpPirate(Replica& replica, Seat holder) {
  if (PlayerData* data = replica.find(holder)) data->idle[Kind::PIRATE] = 0;
}

Credit creditShip(Replica& replica, ShipRef ship) {
  const ShipResult* voyage = replica.progress.trade().find(ship);
  if (voyage == nullptr) return {};
  // Returns before credit is called, so a stolen voyage changes neither the owner's stock nor the
  // bank.
  if (replica.progress.pirateSet() == ship) return {.stolen = true};
  return credit(replica, ship.owner, voyage->vp, voyage->gold);
}

Credit creditPier(Replica& replica, Seat seat) {
  const TradeResults& trade = replica.progress.trade();
  return credit(replica, seat, earnedBy(trade.portEarnedVP, seat), earnedBy(trade.portEarnedGold, seat));
}

void clearShips(Replica& replica) {
  for (auto& record : replica.players) {
    for (FacilitySlot& ship : record.second.ships) ship.cargo = {};
  }
}

void endTrade(Replica& replica, const PostTradeResults& message) {
  replica.topBar.pirate = message.pirateRes;
}

Stock cutStock(Replica& replica, Seat seat, const Stock& kept) {
  Stock lost;
  if (PlayerData* data = replica.find(seat)) {
    for (const GP good : kGoods) lost[good] = cut(data->stock[good], kept[good]);
  }
  return lost;
}

WorkerCounts cutIdleWorkers(Replica& replica, Seat seat, const WorkerCounts& kept) {
  WorkerCounts lost;
  if (PlayerData* data = replica.find(seat)) {
    for (const Kind kind : kWorkerKinds) lost[kind] = cut(data->idle[kind], kept[kind]);
  }
  return lost;
}

Production addProduction(Replica& replica, Seat seat, const Production& production) {
  Production applied;
  if (PlayerData* data = replica.find(seat)) {
    for (const GP good : kGoods) {
      applied.used[good] = production.used[good];
      applied.made[good] = production.made[good];
      // Use and output are netted in one addition: 3 CLOTH made and 2 used raise the stock by 1.
      addTo(data->stock[good], applied.made[good] - applied.used[good]);
    }
  }
  return applied;
}

void endProduction(Replica& replica, const ProduceResults& message) {
  replica.topBar.vpBank = message.vpBank;
}

bool isTradePaidAhead(TurnStep step) {
  // Relies on the order of the enumerators: a step inserted between these two counts as paid ahead
  // too.
  return step >= TurnStep::Traded && step <= TurnStep::PirateAboard;
}

SailedCargo payTradeAhead(Records& players, const TradeResults& trade) {
  addEarnings(players, trade, 1);
  SailedCargo taken;
  for (const auto& [seat, voyages] : trade.tradeResults) {
    const auto record = players.find(seat);
    if (record == players.end()) continue;
    for (const auto& [cell, voyage] : voyages) {
      // The exchange hands the cargo over and empties the hold in one go. Ships without a voyage
      // keep theirs, unlike in clearShips.
      if (cell < kShipCells) taken[seat][cell] = std::exchange(record->second.ships[cell].cargo, {});
    }
  }
  return taken;
}

void restore(Replica& replica, const GameState& state) {
  const TurnStep step = replica.progress.step();
  // From the second turn on, the other devices still show the figures of the turn before, so a
  // value is due at any step. In turn 1 it is due only once its step is reached.
  const auto hasHappened = [&](TurnStep once) { return state.start.turn > 1 || step >= once; };

  adoptRecords(replica, state.players);
  // Must come before replayOpening, whose payments would otherwise be overwritten by these
  // records.
  replaceRecords(replica, state.beforeBuild);
  replica.topBar = {};
  int vpBank = state.banks.vpBank;
  if (step <= TurnStep::Building) replayOpening(replica, state);
  // The engine's bank has already paid for the trade, so the points taken back return to it: a
  // bank of 90 with 6 points earned shows 96.
  if (isTradePaidAhead(step)) vpBank += takeBackTrade(replica, state);

  showTurn(replica.topBar, state.start);
  if (hasHappened(TurnStep::Credited))
    replica.topBar.pirate = {state.banks.pirateVP, state.banks.pirateTargetVP};
  if (hasHappened(TurnStep::Produced)) replica.topBar.vpBank = state.vpBankShown.value_or(vpBank);
}

}  // namespace velmora::rules
