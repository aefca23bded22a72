/*
 * Fills and shuffles the pool once, after which a draw only pops tokens off its back; the two free
 * functions compute from the rules and their arguments alone.
 */
#include "rules/engine/worker_pool.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora::rules {

WorkerPool::WorkerPool(const RulesData& rules, std::size_t seatCount, Random& random) {
  for (const Kind kind : kFacilityKinds) {
    workerQueue_.insert(workerQueue_.end(), seatCount * static_cast<std::size_t>(rules.maxPPl[kind]), kind);
  }
  // std::shuffle draws differently in each standard library, and a seed must give the same game everywhere.
  for (int last = size() - 1; last > 0; --last) {
    std::iter_swap(workerQueue_.begin() + last, workerQueue_.begin() + random.between(0, last));
  }
}

WorkerOffer WorkerPool::draw(int count) {
  WorkerOffer offer;
  for (; count > 0 && !workerQueue_.empty(); --count) {
    ++offer.offered[workerQueue_.back()];
    workerQueue_.pop_back();
  }
  return offer;
}

int drawSize(const RulesData& rules, const Records& players, double pplAllocFactor) {
  // Demand starts at one per seat, so full facilities still bring workers. With 3 seats, 4 free
  // places and a factor of 0.5, ceil(3.5) gives 4 before the clamp.
  int demand = static_cast<int>(players.size());
  for (const auto& record : players) {
    for (const Kind kind : kFacilityKinds) demand += freePlaces(rules, record.second, kind);
  }
  return static_cast<int>(std::clamp<double>(std::ceil(demand * pplAllocFactor), 1, kMaxWorkers));
}

bool pirateComes(const RulesData& rules, std::size_t seatCount, int turn) {
  // A period of 0 keeps the pirate away; a period of 3 brings it in turns 3, 6 and 9.
  const int period = rules.pirateAppearanceTable[seatCount];
  return period > 0 && turn % period == 0;
}

}  // namespace velmora::rules
