/// What a careless finger and a bad network do to a device.
#pragma once

#include "harness/device.h"

namespace velmora::soak {

class Mischief {
 public:
  Mischief(harness::Device& device, Random random);

  /// A tap, a drag, a key, a suspend or a resize. Some of them take a while to end.
  void fumble();
  /// Cuts the connections, or pulls the cable for a while.
  void disturbNetwork();
  /// Nothing that it has begun is still going on.
  bool isOver() const { return underWay_ == 0; }

 private:
  Point anywhere();
  /// The middle of something that takes touches, or any place when the one drawn is not showing.
  Point somethingOrAnywhere();
  void tap();
  void drag();
  void suspend();
  void resize();
  void endAfter(Millis longest, Callback end);

  harness::Device& device_;
  Random random_;
  Timers timers_;
  int underWay_ = 0;
  int nextFinger_ = 1;
};

}  // namespace velmora::soak
