/*
 * Collects each seat's victory points, gold and goods value into a list and sorts it by those in
 * turn.
 */
#include "rules/engine/ranking.h"

#include <algorithm>

#include "base/ordering.h"

namespace velmora::rules {

std::vector<RankingEntry> rankSeats(const RulesData& rules, const Records& players) {
  std::vector<RankingEntry> ranking;
  for (const auto& [seat, data] : players) {
    ranking.push_back({.locIndex = seat,
                       .vp = data.stock[GP::VP],
                       .gold = data.gold(),
                       .prodSum = goodsValue(rules, data.stock)});
  }
  // The sort is stable: seats that tie on all three keep the order of `players`.
  std::ranges::stable_sort(ranking,
                           compareByField(&RankingEntry::vp, &RankingEntry::gold, &RankingEntry::prodSum));
  return ranking;
}

}  // namespace velmora::rules
