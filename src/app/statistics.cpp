/*
 * Keeps the list of counters in one place, forEachCounter, which pairs each key with its field.
 * Listing the keys, writing a record and merging one all walk it, so a counter added there reaches
 * all three.
 */
#include "app/statistics.h"

#include <algorithm>

#include "base/json.h"

namespace velmora::app {
namespace {

int nearestGroup(int players) {
  return std::clamp(players, Statistics::kSmallestGroup, Statistics::kLargestGroup);
}

// Stats may be const or not: toJson visits values to read, while mergeStatistics gets references
// to write through. The walk makes 5 + 7 * 3 = 26 visits.
template <class Stats, class Visit>
void forEachCounter(Stats& stats, Visit visit) {
  visit("xp", stats.xp);
  visit("play", stats.play);
  visit("win", stats.win);
  visit("quit", stats.quit);
  visit("rank", stats.rank);
  int players = Statistics::kSmallestGroup;
  for (auto& group : stats.groups) {
    visit(groupKey(playGroupLdrName, players), group.play);
    visit(groupKey(winGroupLdrName, players), group.win);
    visit(groupKey(highScoreGroupLdrName, players), group.highScore);
    ++players;
  }
}

}  // namespace

GroupStatistics& Statistics::group(int players) {
  // Twelve players count as 8, which is index 6, the last; one player counts as 2, index 0.
  return groups[static_cast<std::size_t>(nearestGroup(players) - kSmallestGroup)];
}

std::string groupKey(const char* stem, int players) {
  return stem + std::to_string(nearestGroup(players));
}

std::vector<std::string> leaderBoards() {
  std::vector<std::string> keys;
  const Statistics none;
  forEachCounter(none, [&](const std::string& key, int) { keys.push_back(key); });
  return keys;
}

Json toJson(const Statistics& stats) {
  Json record = Json::object();
  forEachCounter(stats, [&](const std::string& key, int count) { record[key] = count; });
  return record;
}

void mergeStatistics(Statistics& stats, const Json& record) {
  forEachCounter(stats, [&](const std::string& key, int& count) {
    // A counter that is missing or refused by asCount keeps its present value.
    count = asCount(member(record, key), Statistics::kLargestCount).value_or(count);
  });
}

std::int64_t getRankRequiredXP(int rank) {
  constexpr std::int64_t kFirstRankCost = 1000;
  // Far beyond any experience that can be held, and small enough to square.
  constexpr int kUnreachableRank = 1'000'000;
  // Rank 3 gives 4 * 4 / 4 = 4, so 4000 in total: 1000 + 1000 + 2000. Rank 2 gives 9 / 4, rounded
  // down to 2. Zero and negative ranks cost nothing.
  const std::int64_t ranks = std::clamp(rank, 0, kUnreachableRank);
  // 1 + 1 + 2 + 2 + 3 + ... is the sequence of quarter squares.
  return kFirstRankCost * ((ranks + 1) * (ranks + 1) / 4);
}

}  // namespace velmora::app
