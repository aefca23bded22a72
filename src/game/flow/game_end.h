/// The end of a game: the player's statistics, the hosted record, the picture to share and the results.
#pragma once

#include "game/table.h"

namespace velmora::services {
struct Services;
}

namespace velmora::game {

class GameEnd {
 public:
  GameEnd(Table& table, app::Core& core, services::Services& services)
      : table_(table), core_(core), services_(services) {}

  void play(const rules::GameDone& message);
  void cancel() { resultsDelay_.cancel(); }

 private:
  void recordResult(const std::vector<rules::RankingEntry>& ranking) const;
  void showResults(const std::vector<rules::RankingEntry>& ranking) const;

  Table& table_;
  app::Core& core_;
  services::Services& services_;
  /// Runs also while the game is paused.
  Timer resultsDelay_;
  /// The file of the board's picture, or nothing when it could not be saved.
  std::string picture_;
};

}  // namespace velmora::game
