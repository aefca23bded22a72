/*
 * Sets up one game for several people and plays it through their touch players, while a record
 * watch compares the devices. The first person creates the game and the others join it in turn.
 * Both playUntil() and wait() run the comparison inside the condition they hand on, so it is
 * repeated as time passes.
 */
#include "party.h"

#include <algorithm>

namespace velmora::game {

harness::DeviceOptions hurried(std::string nickname) {
  return {.nickname = std::move(nickname),
          .database = R"({"showGameMsg": 4, "animateShipMovement": false})",
          .framePeriod = 250ms};
}

Party::Party(const harness::GameSetUp& setUp, const std::vector<harness::DeviceOptions>& people) {
  // The server has to run before the first person creates a remote game on it.
  if (setUp.mode == Mode::Remote) world.startRemoteServer();
  for (const harness::DeviceOptions& person : people) {
    Device& device = world.addDevice(person);
    if (players_.empty()) {
      harness::createGame(device, setUp);
    } else {
      harness::joinGame(device, setUp.mode);
    }
    watch_.add(device);
    players_.emplace_back(device, harness::Habits{.people = people.size()});
  }
}

void Party::playUntil(const std::function<bool()>& done) {
  std::vector<harness::TouchPlayer*> everyone;
  for (harness::TouchPlayer& player : players_) everyone.push_back(&player);
  const auto checkedAndDone = [&] {
    // Compared before `done` is asked, so the state that ends the play is checked as well.
    watch_.check();
    return done();
  };
  if (harness::playUntil(everyone, checkedAndDone, std::chrono::minutes(40))) return;
  std::string screens;
  for (const harness::TouchPlayer& player : players_) screens += "\n" + player.device().driver.describe();
  throw std::runtime_error("the game is stuck, or over too soon:" + screens);
}

void Party::wait(Millis time) {
  const auto check = [this] {
    watch_.check();
    // Never true, so the loop runs for the full time.
    return false;
  };
  world.loop.runUntil(check, time);
}

void Party::playToTheEnd() {
  playUntil([this] {
    return std::ranges::all_of(players_, [](const harness::TouchPlayer& player) {
      const Match* match = matchOf(player.device());
      // A device without a match has left the game and counts as finished; the others need both
      // the ended game and the results on screen.
      return match == nullptr || (match->gameEnded && player.device().driver.sees("resultsView"));
    });
  });
}

}  // namespace velmora::game
