/// The shuffled pool of worker tokens, and the draw that makes each turn's offer.
#pragma once

#include <vector>

#include "base/random.h"
#include "rules/game_data.h"

namespace velmora::rules {

class WorkerPool {
 public:
  WorkerPool(const RulesData& rules, std::size_t seatCount, Random& random);

  /// Takes that many tokens, or all that are left.
  WorkerOffer draw(int count);

  int size() const { return static_cast<int>(workerQueue_.size()); }

 private:
  std::vector<Kind> workerQueue_;
};

/// How many tokens a turn after the first draws: more as the seats' facilities stand empty.
int drawSize(const RulesData& rules, const Records& players, double pplAllocFactor);

bool pirateComes(const RulesData& rules, std::size_t seatCount, int turn);

}  // namespace velmora::rules
