/*
 * Passes each message to a replica of the game and to the computer players, then returns the moves
 * that they make. The replica is updated first, because the players read it.
 */
#include "rules/ai/computer_table.h"

namespace velmora::rules {

// The generator is declared before the players, so it is already seeded when their constructor
// receives it.
ComputerTable::ComputerTable(const RulesData& rules, bool extendedRules, std::uint64_t seed)
    : random_(seed), players_(rules, extendedRules, random_) {}

std::vector<TurnData> ComputerTable::receive(const PlayersInfo& info) {
  replica_.progress.follow(info);
  if (info.gameInfo) players_.setExtendedRules(info.gameInfo->extendedRules);
  if (const PlayerInfoEntry* own = info.ownEntry()) {
    for (const Seat seat : kSeats) {
      if (own->holds(seat)) {
        players_.add(seat);
      } else {
        players_.remove(seat);
      }
    }
  }
  return players_.makeMoves(replica_);
}

std::vector<TurnData> ComputerTable::receive(const GameData& message) {
  replicate(replica_, message);
  players_.observe(message, replica_);
  if (const auto* done = std::get_if<GameDone>(&message)) result_ = *done;
  return players_.makeMoves(replica_);
}

}  // namespace velmora::rules
