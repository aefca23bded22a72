/// The player's counters, and the experience that each rank takes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/json_fwd.h"

namespace velmora::app {

/// Finished games with one number of players.
struct GroupStatistics {
  int play = 0;
  int win = 0;
  int highScore = 0;

  bool operator==(const GroupStatistics&) const = default;
};

struct Statistics {
  static constexpr int kSmallestGroup = 2;
  static constexpr int kLargestGroup = 8;
  /// No counter passes this, so that adding to one cannot overflow.
  static constexpr int kLargestCount = 1'000'000'000;

  int xp = 0;
  int play = 0;
  int win = 0;
  int quit = 0;
  int rank = 0;
  std::array<GroupStatistics, kLargestGroup - kSmallestGroup + 1> groups{};

  bool operator==(const Statistics&) const = default;
  /// A number of players outside 2 to 8 counts as the nearest within.
  GroupStatistics& group(int players);
};

// The stems of the per-group keys, which end in the number of players.
inline constexpr const char* playGroupLdrName = "playGroup";
inline constexpr const char* winGroupLdrName = "winGroup";
inline constexpr const char* highScoreGroupLdrName = "highScoreGroup";
std::string groupKey(const char* stem, int players);

/// The 26 keys under which the counters are stored and sent.
std::vector<std::string> leaderBoards();

Json toJson(const Statistics& stats);
/// Takes the counters that the record holds, and nothing else of it.
void mergeStatistics(Statistics& stats, const Json& record);

/// Ranks 1 and 2 cost 1000 each, ranks 3 and 4 cost 2000 each, and so on.
std::int64_t getRankRequiredXP(int rank);

}  // namespace velmora::app
