/// A player who sits at a device and plays a game by taps and drags alone.
#pragma once

#include <optional>
#include <vector>

#include "game/match.h"
#include "harness/device.h"

namespace velmora::harness {

/// The game that the device is showing, with its records and top bar in `replica`; null outside a game.
const game::Match* matchOf(Device& device);

struct Habits {
  /// The first free city when there is none, or when it is taken.
  std::optional<rules::Seat> seat;
  /// A creator fills the free seats with computers once this many people are seated.
  std::size_t people = 1;
  /// A creator hands a deserted seat to a computer.
  bool takesOver = true;
};

class TouchPlayer {
 public:
  explicit TouchPlayer(Device& device, Habits habits = {}) : device_(device), habits_(habits) {}

  /// Makes the next sensible gesture, if there is one; no time passes. It answers no alert, and does nothing
  /// outside a game or after its end. Call it every 100 ms or so.
  void step();

  /// Taps the node, if it is showing. No time passes.
  bool tap(const std::string& query);
  /// True once the board lies clear. Until then it closes what covers it.
  bool reachBoard();

  Device& device() const { return device_; }

 private:
  // Each returns true when it has made a gesture, or is waiting to make one.
  bool closeBoxes();
  bool takeSeats(const game::Match& match);
  bool takeOver();
  bool hire(const game::Match& match);
  bool build(const game::Match& match);
  bool buy(const game::Match& match, const rules::PlayerData& record);
  bool staff(const game::Match& match, const rules::PlayerData& record);
  bool load(const game::Match& match, const rules::PlayerData& record);
  bool aim(const game::Match& match, const rules::PlayerData& record);
  bool placePirate(const game::Match& match);

  /// Taps the tile in the open build panel, or scrolls towards it. A list that lacks it is closed.
  void chooseTile(const std::string& name);
  /// True once the own card lies open. Until then it works towards that.
  bool reachOwnCard(const game::Match& match);

  bool drag(const std::string& from, const std::string& to);

  Device& device_;
  Habits habits_;
};

/// Lets the players play until `done` holds. False when the limit ran out first.
bool playUntil(const std::vector<TouchPlayer*>& players, const std::function<bool()>& done,
               Millis limit = std::chrono::hours(2));

}  // namespace velmora::harness
