/// A device without a screen, whose seats are all played by the computer: feed it messages, and it hands back
/// moves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/random.h"
#include "rules/ai/computer_players.h"

namespace velmora::rules {

class ComputerTable {
 public:
  /// The rules must outlive it.
  ComputerTable(const RulesData& rules, bool extendedRules, std::uint64_t seed);

  /// From now on it plays the seats of its own entry, the player's as well as the computer seats.
  std::vector<TurnData> receive(const PlayersInfo& info);

  std::vector<TurnData> receive(const GameData& message);

  /// Plays a seat without being told by a players info.
  void play(Seat seat) { players_.add(seat); }

  const Replica& replica() const { return replica_; }

  /// Set once the game is over.
  const std::optional<GameDone>& result() const { return result_; }

 private:
  Random random_;
  Replica replica_;
  ComputerPlayers players_;
  std::optional<GameDone> result_;
};

}  // namespace velmora::rules
