/// A time in minutes and seconds, whose colon stays put while the digits change.
#pragma once

#include "ui/kit.h"

namespace velmora::ui {

class Clock {
 public:
  /// The position is the colon's.
  Clock(const Kit& kit, const Group& parent, int seconds, Point position, double fontSize);

  void SetDuration(int seconds);
  /// One second more.
  void updateTime() { SetDuration(duration_ + 1); }

 private:
  Text minutes_;
  Text seconds_;
  int duration_ = 0;
};

}  // namespace velmora::ui
