/*
 * Plays a whole game through a Match and compares both sides' records after each production.
 * drawSetup decides who plays and with which seed, and playGame turns the final state into an
 * Outcome. A fault in the rules or the replication comes out as an exception, not as a result.
 */
#include "sim/simulation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sim/match.h"

namespace velmora::sim {
namespace {

using namespace rules;

bool hasCountBelowZero(const PlayerData& data) {
  // std::ranges::min needs at least one element, so the counts passed here must not be empty.
  const auto anyBelowZero = [](const auto& counts) { return std::ranges::min(counts) < 0; };
  const auto anyUnderstaffed = [&](Kind kind) {
    return std::ranges::any_of(data.facilities(kind),
                               [](const FacilitySlot& slot) { return slot.workers < 0; });
  };
  return anyBelowZero(data.stock) || anyBelowZero(data.production) || anyBelowZero(data.storage) ||
         anyBelowZero(data.idle) || anyBelowZero(data.bonusSingular) || anyBelowZero(data.bonusMulti) ||
         data.idleCap < 0 || std::ranges::any_of(data.supply, anyBelowZero) ||
         std::ranges::any_of(kFacilityKinds, anyUnderstaffed);
}

void checkRecords(const Records& device, const Records& engine) {
  // Equality is settled first, so looking through the device's records for counts below zero
  // covers the engine's too.
  if (device != engine) throw std::logic_error("the device's records differ from the engine's");
  for (const auto& record : device) {
    if (hasCountBelowZero(record.second)) throw std::logic_error("a record holds a count below zero");
  }
}

}  // namespace

Setup drawSetup(int seatCount, bool extendedRules, Random& random) {
  // The seed is drawn before the cities. Swapping the two would give other games for the same
  // generator.
  Setup setup{.extendedRules = extendedRules, .seed = random.next()};
  // The seats are a set, so a city drawn twice leaves the size as it was and the loop draws again.
  // cmp_less compares the unsigned size with the signed count correctly.
  while (std::cmp_less(setup.seats.size(), seatCount)) {
    setup.seats.insert(static_cast<Seat>(random.between(number(kSeats.front()), number(kSeats.back()))));
  }
  return setup;
}

Outcome playGame(const RulesData& rules, const Setup& setup, const Observer& observer) {
  Match match(rules, rules, setup, observer);
  const Replica& replica = match.device().replica();
  while (match.playTurn()) checkRecords(replica.players, match.engineRecords());
  // playTurn returns false only once there is a result, so the empty GameDone merely stands in for
  // a case that doesn't arise here.
  return {replica.progress.turn(), match.device().result().value_or(GameDone{}).list};
}

}  // namespace velmora::sim
