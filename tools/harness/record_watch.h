/// Checks that the devices of one game hold the same records.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "harness/device.h"
#include "rules/replication.h"

namespace velmora::harness {

/// Devices are compared as each begins a new turn, and again as it begins that turn's build phase: the two
/// moments at which its records have come from replaying messages alone.
class RecordWatch {
 public:
  void add(Device& device);
  /// Call it after every event of the loop. Throws when a device differs from one that got there earlier.
  void check();
  /// How many turns were compared between two devices or more.
  std::size_t turnsCompared() const { return compared_.size(); }

 private:
  /// A game's id, a turn and a step.
  using Moment = std::tuple<std::string, int, rules::TurnStep>;

  struct Watched {
    Device& device;
    std::set<Moment> passed;
    Subscription rejoins;
  };
  struct Snapshot {
    rules::Records players;
    rules::TopBar topBar;
  };

  void compare(const Moment& moment, const rules::Replica& replica);

  std::deque<Watched> watched_;
  std::map<Moment, Snapshot> firstSeen_;
  std::set<int> compared_;
};

}  // namespace velmora::harness
