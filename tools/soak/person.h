/// Someone who means to finish the game, but is clumsy and unlucky, and may walk out.
#pragma once

#include <map>
#include <tuple>

#include "harness/touch_player.h"
#include "soak/mischief.h"

namespace velmora::soak {

class Person {
 public:
  Person(harness::Device& device, Random random);

  /// One gesture or one mishap. `people` is how many are still in this person's game.
  void step(std::size_t people);

  harness::Device& device() const { return device_; }
  bool isInGame() const { return harness::matchOf(device_) != nullptr; }
  bool hasSeenTheEnd() const { return hasSeenTheEnd_; }
  /// How long this device's game has stood still.
  Millis waiting() const { return device_.stage.loop().now() - lastAdvance_; }

 private:
  using Position = std::tuple<std::size_t, int, rules::TurnStep, int>;

  void noteProgress(const game::Match& match);
  bool misbehave(const game::Match& match);
  void walkOut();
  bool answerAlert();
  bool closeDialogs(const game::Match& match);
  bool tidyTable();
  bool tap(std::string_view query);

  harness::Device& device_;
  Random random_;
  Mischief mischief_;
  Position position_;
  Millis lastAdvance_;
  /// Where the city cards were first seen.
  std::map<std::string, Point> homes_;
  Millis lastTidied_{0};
  /// Steps spent on the tidy-up under way.
  int tidyingSteps_ = 0;
  int reconnects_ = 0;
  bool leaving_ = false;
  bool hasSeenTheEnd_ = false;
};

}  // namespace velmora::soak
