/// What each game-data message does to a device's copy of the game.
///
/// A screen takes the fine steps one by one and animates what each returns; `replicate` takes the same steps
/// at once. A step that names a seat not in play changes nothing and returns nothing, or zeros.
#pragma once

#include <optional>

#include "rules/game_data.h"
#include "rules/player_data.h"
#include "rules/turn_progress.h"

namespace velmora::rules {

/// One device's copy of a running game.
struct Replica {
  Records players;  ///< A seat's record keeps its address for the whole game.
  TopBar topBar;
  TurnProgress progress;  ///< Have it `follow` each message before taking that message's steps.

  /// Null for a seat that is not in play.
  PlayerData* find(Seat seat);
  const PlayerData* find(Seat seat) const;
};

/// Follows a message and takes all of its steps.
void replicate(Replica& replica, const GameData& message);

/// NewTurn, first step: the top bar, the first turn's records, and no purchase yet.
void beginTurn(Replica& replica, const NewTurn& message);

inline constexpr int kFirstPlayerGold = 1;

/// NewTurn, second step. Returns the gold paid.
int payFirstPlayer(Replica& replica, Seat firstPlayer);

/// BidResults, for each entry. Returns the gold paid.
int payBid(Replica& replica, const BidEntry& entry);

/// WorkerSelected. Returns whether the seat got the worker.
bool addPickedWorker(Replica& replica, const WorkerSelected& pick);

/// BuildResults.
void replaceRecords(Replica& replica, const Records& players);

/// On the device of the pirate's holder, when its player is handed the pirate to place.
void takeUpPirate(Replica& replica, Seat holder);

/// What a seat was given.
struct Credit {
  int vp = 0;
  int gold = 0;
  bool stolen = false;  ///< The pirate took it all, so `vp` and `gold` are 0.
  bool operator==(const Credit&) const = default;
};

/// PostTradeResults, for each voyage in `progress.trade()`. The top bar's bank falls by the victory points.
Credit creditShip(Replica& replica, ShipRef ship);

/// PostTradeResults, for each seat after its voyages.
Credit creditPier(Replica& replica, Seat seat);

/// PostTradeResults, after the last seat: empties every hold.
void clearShips(Replica& replica);

/// PostTradeResults, last step: the top bar's pirate track.
void endTrade(Replica& replica, const PostTradeResults& message);

/// StorageResults, for each seat. Returns the goods lost.
Stock cutStock(Replica& replica, Seat seat, const Stock& kept);

/// WorkerLimitResults, for each seat. Returns the workers lost.
WorkerCounts cutIdleWorkers(Replica& replica, Seat seat, const WorkerCounts& kept);

/// ProduceResults, for each seat. Returns the goods used and made.
Production addProduction(Replica& replica, Seat seat, const Production& production);

/// ProduceResults, last step: the top bar's bank.
void endProduction(Replica& replica, const ProduceResults& message);

/// Whether the engine's record of the turn holds the trade's earnings, which the devices credit only at
/// PostTradeResults.
bool isTradePaidAhead(TurnStep step);

/// The engine's record of the turn in those steps: every voyage and every pier is paid at once, and the ships
/// that sailed are emptied. Returns what they carried.
SailedCargo payTradeAhead(Records& players, const TradeResults& trade);

/// GameState: the records and the top bar become those of the other devices, which are rebuilt from the
/// engine's record of the turn.
void restore(Replica& replica, const GameState& state);

}  // namespace velmora::rules
