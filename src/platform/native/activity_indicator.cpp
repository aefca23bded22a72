/*
 * Shows and removes a spinner in the stage's native layer. Whether it is on is read from the layer
 * itself, by looking for the node's name, so a second call to switch it on adds nothing.
 */
#include "platform/native/activity_indicator.h"

#include <cmath>
#include <numbers>

#include "platform/display/stage.h"
#include "platform/native/look.h"

namespace velmora::platform {
namespace {

constexpr const char* kName = "activityIndicator";
constexpr int kDots = 12;

// One step is 360 / 12 = 30 degrees, exactly the distance between dots, so the dots keep their
// places and only the brightness seems to travel.
void keepTurning(const Group& ring) {
  constexpr Millis kStepTime = 80ms;
  ring.after(kStepTime, [ring] { keepTurning(ring.setRotation(ring.rotation() + 360.0 / kDots)); });
}

void addSpinner(const Group& parent) {
  constexpr double kRingRadius = 32;
  parent.circle(54, {.fill = look::kDarkTeal, .stroke = look::kOldGold, .strokeWidth = 3});
  const Group ring = parent.group();
  // Counting from 1 keeps the faintest dot visible: its share is 1/12 and its radius 3.25, against
  // 1 and 6 for the last.
  for (int dot = 1; dot <= kDots; ++dot) {
    const double share = dot / double{kDots};
    const double angle = 2 * std::numbers::pi * share;
    ring.circle(3 + 3 * share, {.fill = look::kGold.withAlpha(share)})
        .at(Point{std::cos(angle), std::sin(angle)} * kRingRadius);
  }
  keepTurning(ring);
}

}  // namespace

void setActivityIndicator(Stage& stage, bool on) {
  if (!on) return stage.nativeLayer().find(kName).remove();
  if (isActivityIndicatorOn(stage)) return;
  const Group indicator = look::modalGroup(stage, 0.25).named(kName);
  indicator.toBack();
  addSpinner(indicator);
}

bool isActivityIndicatorOn(const Stage& stage) {
  return stage.nativeLayer().find(kName).alive();
}

}  // namespace velmora::platform
