/*
 * Keeps the records and top bar of the first device to reach each moment of a game as the measure
 * for the devices that reach it later. `check` finds the moments a device has newly reached, and
 * `compare` stores or compares them. A device's `passed` set makes each moment count once for it.
 */
#include "harness/record_watch.h"

#include <fmt/core.h>

#include "harness/touch_player.h"

namespace velmora::harness {

using rules::TurnStep;

void RecordWatch::add(Device& device) {
  // The callback below keeps this reference. It stays valid because `emplace_back` on a deque does
  // not move the elements already there.
  Watched& watched = watched_.emplace_back(Watched{device});
  // A device that rejoins skips the turn's beginning: it rebuilds its records with the first player's gold
  // paid.
  watched.rejoins = device.app().gs.events.GameData.on([&watched](const rules::GameData& message) {
    if (const auto* state = std::get_if<rules::GameState>(&message)) {
      watched.passed.insert(
          {watched.device.app().gs.getGameId().value_or(""), state->start.turn, TurnStep::Bidding});
    }
  });
}

void RecordWatch::check() {
  for (Watched& watched : watched_) {
    const game::Match* match = matchOf(watched.device);
    if (match == nullptr) continue;
    const TurnStep step = match->progress().step();
    if (step != TurnStep::Bidding && step != TurnStep::Building) continue;
    const Moment moment{match->gameParams.gameId.value_or(""), match->progress().turn(), step};
    // `insert` reports whether the moment is new to this device, so later calls within the same
    // step compare nothing.
    if (watched.passed.insert(moment).second) compare(moment, match->replica);
  }
}

void RecordWatch::compare(const Moment& moment, const rules::Replica& replica) {
  const auto [first, isFirst] = firstSeen_.try_emplace(moment, Snapshot{replica.players, replica.topBar});
  if (isFirst) return;
  const auto& [game, turn, step] = moment;
  // Only turn numbers are kept: both steps of turn 3 count as one turn, as does turn 3 of a second
  // game.
  compared_.insert(turn);
  const bool sameRecords = first->second.players == replica.players;
  if (sameRecords && first->second.topBar == replica.topBar) return;
  throw std::runtime_error(fmt::format("the {} differ at the {} of turn {}",
                                       sameRecords ? "top bars" : "records",
                                       step == TurnStep::Bidding ? "start" : "build phase", turn));
}

}  // namespace velmora::harness
