/// Some people with their devices, who play one game together by touch.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "harness/record_watch.h"
#include "harness/routes.h"
#include "harness/touch_player.h"
#include "harness/world.h"

namespace velmora::game {

using harness::Device;
using harness::matchOf;
using harness::Mode;

/// Few frames, few lines and no voyages: for games that are played only to be finished.
harness::DeviceOptions hurried(std::string nickname);

class Party {
 public:
  /// The first of the people creates the game, and computers fill the seats that they leave free.
  Party(const harness::GameSetUp& setUp, const std::vector<harness::DeviceOptions>& people);

  Device& operator[](std::size_t person) { return players_[person].device(); }
  const Match& match(std::size_t person) { return *matchOf((*this)[person]); }

  /// Everyone plays until `done` holds. Throws when it never does, or when two devices begin a turn or a
  /// build phase with different records or top bars.
  void playUntil(const std::function<bool()>& done);
  /// Nobody plays, but the devices are still compared.
  void wait(Millis time);
  /// Until everyone who is still in the game sees the results.
  void playToTheEnd();
  /// How many turns were compared between two devices or more.
  std::size_t turnsCompared() const { return watch_.turnsCompared(); }

  harness::World world;

 private:
  std::deque<harness::TouchPlayer> players_;
  harness::RecordWatch watch_;
};

}  // namespace velmora::game
