/// Canned animations. They belong to a scene, so they pause and end with it.
#pragma once

#include <optional>

#include "platform/scene/scene.h"
#include "ui/kit.h"

namespace velmora::ui {

enum class SceneControl { Cancel, Pause, Resume };

/// How long a step of slow, endless motion may wait to be shown. The water drifts and sways by about a
/// pixel in that time, and a pulsing button or a drifting light by a pixel or two, so that fewer frames
/// look the same and spare the processor. Whatever else moves still gets every frame.
inline constexpr Millis kWaterPace = 100ms;
inline constexpr Millis kDriftPace = 66ms;

/// Acts on every timer and animation that the scene has recorded. Leaving a scene cancels them by itself.
void stopTransitionsAndTimers(platform::Scene& scene, SceneControl mode = SceneControl::Cancel);

struct Overshoot {
  Point to;
  /// How far it swings past `to`, and then short of it.
  Point by;
  /// Reached during the first leg.
  std::optional<double> alpha;
  std::optional<Sound> sound = Sound::draw;
  Millis time = 450ms;
  Callback onDone;
};

/// Moves past the place, back past it, and onto it.
void moveTransition(const Kit& kit, platform::Scene& scene, const Node& node, Overshoot move);

/// Grows past the scale by `by`, shrinks as far below it, and settles on it.
void scaleTransition(const Node& node, platform::Scene& scene, double scale, double by);

/// An endless squash and stretch that draws the eye to the button to press next.
void scaleButton(const Node& node, platform::Scene& scene, double smallest = 0.95, Millis period = 1000ms);

/// Brightens and darkens without end.
void exposeRepeat(const Node& node, platform::Scene& scene);

}  // namespace velmora::ui
