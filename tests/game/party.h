/// Some people with their devices, who play one game together by touch.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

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

  /// Everyone plays until `done` holds. Throws when it never does. A test fails as soon as two devices are
  /// seen to hold different records or top bars at the same point of a turn.
  void playUntil(const std::function<bool()>& done);
  /// Until everyone who is still in the game sees the results.
  void playToTheEnd();
  /// How many turns were compared between two devices or more.
  std::size_t turnsCompared() const { return compared_.size(); }

  harness::World world;

 private:
  struct Snapshot {
    rules::Records players;
    rules::TopBar topBar;
  };

  void compareDevices();

  std::deque<harness::TouchPlayer> players_;
  std::map<int, Snapshot> firstSeen_;
  std::map<const Device*, int> lastTurnSeen_;
  std::set<int> compared_;
};

}  // namespace velmora::game
