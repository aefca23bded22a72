#include "rules/replication.h"

#include <algorithm>

#include "base/overloaded.h"

namespace velmora::rules {
namespace {

int earnedBy(const SeatMap<int>& earnings, Seat seat) {
  const auto earned = earnings.find(seat);
  return earned == earnings.end() ? 0 : earned->second;
}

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
  const int lost = std::max(0, count - kept);
  count -= lost;
  return lost;
}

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
  for (const auto& [seat, voyages] : replica.progress.trade().tradeResults) {
    for (const auto& voyage : voyages) creditShip(replica, {seat, voyage.first});
    creditPier(replica, seat);
  }
  clearShips(replica);
  endTrade(replica, message);
}

/// For a state without detail: such a server leaves the turn's opening to the devices until a seat has built.
void replayOpening(Replica& replica, const GameState& state) {
  const TurnDetail& detail = replica.progress.detail();
  const auto hasBuilt = [&](Seat seat) {
    return detail.step == TurnStep::Building && !detail.awaited.contains(seat);
  };
  if (!hasBuilt(state.start.fptLoc)) payFirstPlayer(replica, state.start.fptLoc);
  if (detail.step == TurnStep::Bidding) return;
  for (const auto& [seat, bid] : state.bids) payBid(replica, {.pLoc = seat, .bid = bid});
  for (const WorkerSelected& pick : detail.picks) {
    if (!hasBuilt(pick.locIndex)) addPickedWorker(replica, pick);
  }
}

/// For a state without detail: such a server has credited the trade already, and the device is yet to.
void takeBackTrade(Replica& replica, const TradeResults& trade) {
  for (const auto& [seat, voyages] : trade.tradeResults) {
    for (const auto& [cell, voyage] : voyages) credit(replica, seat, -voyage.vp, -voyage.gold);
    credit(replica, seat, -earnedBy(trade.portEarnedVP, seat), -earnedBy(trade.portEarnedGold, seat));
  }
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
  adoptRecords(replica, message.players);
  for (auto& record : replica.players) record.second.payout = 0;
}

int payFirstPlayer(Replica& replica, Seat firstPlayer) {
  return credit(replica, firstPlayer, 0, kFirstPlayerGold).gold;
}

int payBid(Replica& replica, const BidEntry& entry) {
  return -credit(replica, entry.pLoc, 0, -entry.bid).gold;
}

bool addPickedWorker(Replica& replica, const WorkerSelected& pick) {
  PlayerData* data = replica.find(pick.locIndex);
  if (data == nullptr || data->idle[pick.workerType] >= kMaxWorkers) return false;
  ++data->idle[pick.workerType];
  return true;
}

void replaceRecords(Replica& replica, const Records& players) {
  for (const auto& [seat, record] : players) {
    if (PlayerData* data = replica.find(seat)) *data = record;
  }
}

void takeUpPirate(Replica& replica, Seat holder) {
  if (PlayerData* data = replica.find(holder)) data->idle[Kind::PIRATE] = 0;
}

Credit creditShip(Replica& replica, ShipRef ship) {
  const ShipResult* voyage = replica.progress.trade().find(ship);
  if (voyage == nullptr) return {};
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
      addTo(data->stock[good], applied.made[good] - applied.used[good]);
    }
  }
  return applied;
}

void endProduction(Replica& replica, const ProduceResults& message) {
  replica.topBar.vpBank = message.vpBank;
}

void restore(Replica& replica, const GameState& state) {
  const TurnStep step = replica.progress.step();
  const auto hasHappened = [&](TurnStep once) { return state.start.turn > 1 || step >= once; };

  adoptRecords(replica, state.players);
  replica.topBar = {};
  showTurn(replica.topBar, state.start);
  if (hasHappened(TurnStep::Credited))
    replica.topBar.pirate = {state.banks.pirateVP, state.banks.pirateTargetVP};
  if (hasHappened(TurnStep::Produced)) replica.topBar.vpBank = state.vpBankShown.value_or(state.banks.vpBank);

  if (state.detail) return;
  if (step <= TurnStep::Building) replayOpening(replica, state);
  if (state.phase == TurnPhase::PiratePlace) takeBackTrade(replica, state.trade);
}

}  // namespace velmora::rules
