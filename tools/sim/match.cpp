/*
 * Drives one game by alternating two steps: the clock jumps to the engine's next timer, then the
 * device answers all that the engine has sent. The constructor seats the players and plays the
 * first messages, after which playTurn carries on from production to production.
 */
#include "sim/match.h"

#include <stdexcept>
#include <utility>

namespace velmora::sim {
namespace {

rules::GameInfo optionsOf(const Setup& setup) {
  return {.players_max = static_cast<int>(setup.seats.size()),
          .allowAI = true,
          .extendedRules = setup.extendedRules};
}

}  // namespace

Match::Match(const rules::RulesData& engineRules, const rules::RulesData& deviceRules, const Setup& setup,
             Observer observer)
    : random_(setup.seed),
      observer_(std::move(observer)),
      device_(deviceRules, "Merchant", random_.next()),
      game_(loop_, engineRules, {.gameInfo = optionsOf(setup), .seed = random_.next()}, device_) {
  device_.onSent = observer_.out;
  // Computer seats count only once their client has a seat of its own.
  auto type = rules::PlayerType::Human;
  for (const rules::Seat seat : setup.seats) {
    // The exchange gives Human to the first seat and AI to the rest: four seats make one Human and
    // three AI.
    game_.setPlayerLocation(device_, {seat, std::exchange(type, rules::PlayerType::AI)});
  }
  playInbox();
}

bool Match::playTurn() {
  // The step is still Produced from the call before, so the clock has to move at least once before
  // the condition is tested.
  do {
    const std::optional<Millis> wait = loop_.timeToNextTimer();
    // With the inbox empty and no timer set, nothing could ever move the game on.
    if (!wait) throw std::logic_error("the game has stalled");
    loop_.advance(*wait);
    playInbox();
  } while (!device().result() && device().replica().progress.step() != rules::TurnStep::Produced);
  return !device().result();
}

void Match::playInbox() {
  // A move may make the engine send more, so the inbox is looked at afresh after each message
  // until nothing is left.
  while (!device_.inbox().empty()) {
    for (const rules::TurnData& move : device_.playNext()) {
      if (observer_.in) observer_.in(move);
      game_.setPlayerTurnData(device_, move);
    }
  }
}

}  // namespace velmora::sim
