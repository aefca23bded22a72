#include "party.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::game {

harness::DeviceOptions hurried(std::string nickname) {
  return {.nickname = std::move(nickname),
          .database = R"({"showGameMsg": 4, "animateShipMovement": false})",
          .framePeriod = 250ms};
}

Party::Party(const harness::GameSetUp& setUp, const std::vector<harness::DeviceOptions>& people) {
  if (setUp.mode == Mode::Remote) world.startRemoteServer();
  for (const harness::DeviceOptions& person : people) {
    Device& device = world.addDevice(person);
    if (players_.empty()) {
      harness::createGame(device, setUp);
    } else {
      harness::joinGame(device, setUp.mode);
    }
    players_.emplace_back(device, harness::Habits{.people = people.size()});
  }
}

void Party::playUntil(const std::function<bool()>& done) {
  std::vector<harness::TouchPlayer*> everyone;
  for (harness::TouchPlayer& player : players_) everyone.push_back(&player);
  const bool reached = harness::playUntil(
      everyone,
      [&] {
        compareDevices();
        return done();
      },
      std::chrono::minutes(40));
  if (reached) return;
  std::string screens;
  for (const harness::TouchPlayer& player : players_) screens += "\n" + player.device().driver.describe();
  throw std::runtime_error("the game is stuck, or over too soon:" + screens);
}

void Party::playToTheEnd() {
  playUntil([this] {
    return std::ranges::all_of(players_, [](const harness::TouchPlayer& player) {
      const Match* match = matchOf(player.device());
      return match == nullptr || (match->gameEnded && player.device().driver.sees("resultsView"));
    });
  });
}

// The start of the build phase is the last moment of a turn at which the records have come from replaying
// messages alone, so any slip since the previous turn's build results shows here.
void Party::compareDevices() {
  if (players_.size() < 2) return;
  for (const harness::TouchPlayer& player : players_) {
    const Match* match = matchOf(player.device());
    if (match == nullptr || match->progress().step() != rules::TurnStep::Building) continue;
    const int turn = match->progress().turn();
    if (std::exchange(lastTurnSeen_[&player.device()], turn) == turn) continue;

    const rules::Replica& replica = match->replica;
    const auto [first, isFirst] = firstSeen_.try_emplace(turn, Snapshot{replica.players, replica.topBar});
    if (isFirst) continue;
    compared_.insert(turn);
    EXPECT_TRUE(first->second.players == replica.players) << "the records differ in turn " << turn;
    EXPECT_TRUE(first->second.topBar == replica.topBar) << "the top bars differ in turn " << turn;
  }
}

}  // namespace velmora::game
