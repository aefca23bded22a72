/// Measures how fast a finger was moving up or down when it let go.
#pragma once

#include <deque>

#include "platform/display/events.h"

namespace velmora::platform {

class FingerSpeed {
 public:
  void record(const Touch& touch) {
    if (touch.began()) recent_.clear();
    recent_.push_back(touch);
    while (touch.time - recent_.front().time > kWindow) recent_.pop_front();
  }

  /// Units a millisecond, downwards. A finger that rested before it lifted has none.
  double downwards() const {
    if (recent_.empty() || recent_.back().time == recent_.front().time) return 0;
    return (recent_.back().position.y - recent_.front().position.y) /
           static_cast<double>((recent_.back().time - recent_.front().time).count());
  }

 private:
  static constexpr Millis kWindow = 80ms;

  std::deque<Touch> recent_;
};

}  // namespace velmora::platform
