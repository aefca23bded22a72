/// The computer players that one device runs, and the moves that they owe.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/ai/player_ai.h"
#include "rules/replication.h"
#include "rules/turn_data.h"

namespace velmora::rules {

class ComputerPlayers {
 public:
  /// The rules and the generator must outlive it.
  ComputerPlayers(const RulesData& rules, bool extendedRules, Random& random);
  ComputerPlayers(const ComputerPlayers&) = delete;
  ComputerPlayers& operator=(const ComputerPlayers&) = delete;

  /// For a device that learns the game's options only after it has joined.
  void setExtendedRules(bool extendedRules);

  /// Gives a seat a computer player, unless it has one.
  void add(Seat seat);
  void remove(Seat seat) { players_.erase(seat); }
  bool plays(Seat seat) const { return players_.contains(seat); }

  /// Call it for every message, also while no seat is played, once the replica holds the message's records: a
  /// turn's start sets the expected prices, and the players learn from its trade.
  void observe(const GameData& message, const Replica& replica);

  /// The move that a computer seat owes now, marked as made. The seat's record changes only with the build
  /// results.
  std::optional<TurnData> makeMove(Seat seat, Replica& replica);

  /// The moves that the computer seats owe now, in city order.
  std::vector<TurnData> makeMoves(Replica& replica);

  /// From now on every move is written down, for `saveLog`.
  void keepLog() { keepsLog_ = true; }

  /// Hands each player's log to `save`, with a name for its file such as "AI3_Carthage".
  void saveLog(
      const std::function<void(const std::vector<std::string>& lines, const std::string& name)>& save) const;

 private:
  std::optional<TurnData> choose(Move move, playerAI& player, const PlayerData& data, const Replica& replica);

  const RulesData& rules_;
  bool extendedRules_ = false;
  TileLists gameTiles_;
  Random& random_;
  MarketOutlook outlook_;
  SeatMap<playerAI> players_;
  bool keepsLog_ = false;
  SeatMap<std::vector<std::string>> logs_;
};

}  // namespace velmora::rules
