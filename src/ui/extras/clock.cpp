/*
 * Shows a duration as minutes and seconds around a fixed colon. The minutes end at its left edge
 * and the seconds start at its right, so changing digits do not move it.
 */
#include "ui/extras/clock.h"

#include <fmt/core.h>

#include <algorithm>

#include "ui/label.h"

namespace velmora::ui {

Clock::Clock(const Kit& kit, const Group& parent, int seconds, Point position, double fontSize) {
  const Group view = parent.group().named("clock").at(position);
  const Rect colon = newLabel(kit, view, ":", {.size = fontSize}).bounds();
  minutes_ =
      newLabel(kit, view, "", {.size = fontSize, .align = Align::Right}).named("minutes").setX(colon.left);
  seconds_ =
      newLabel(kit, view, "", {.size = fontSize, .align = Align::Left}).named("seconds").setX(colon.right());
  SetDuration(seconds);
}

void Clock::SetDuration(int seconds) {
  constexpr int kMinute = 60;
  // Negative input counts as 0. Minutes do not roll over into hours: 75 shows as 01:15 and 6005 as
  // 100:05.
  duration_ = std::max(0, seconds);
  minutes_.setText(fmt::format("{:02}", duration_ / kMinute));
  seconds_.setText(fmt::format("{:02}", duration_ % kMinute));
}

}  // namespace velmora::ui
