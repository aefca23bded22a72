/*
 * Plays the interface's stock motions as transitions of a scene: a move that overshoots, a wobble
 * in size and two loops without an end of their own. Longer motions are chained through completion
 * callbacks, or queued with delays. The callbacks keep a reference to the scene, which must
 * therefore outlive them.
 */
#include "ui/animations.h"

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr Millis kSwing = 150ms;

}  // namespace

void stopTransitionsAndTimers(platform::Scene& scene, SceneControl mode) {
  // Generic, so that one switch serves both the timers and the transitions, which need only share
  // the three method names.
  const auto control = [mode](auto& recorded) {
    switch (mode) {
      case SceneControl::Cancel: return recorded.cancel();
      case SceneControl::Pause: return recorded.pause();
      case SceneControl::Resume: return recorded.resume();
    }
  };
  control(scene.timers);
  control(scene.transitions);
}

void moveTransition(const Kit& kit, platform::Scene& scene, const Node& node, Overshoot move) {
  // Returns a callback that starts one swing when called, and hands `next` on to run at that
  // swing's end.
  const auto swingTo = [&scene, node](Point place, Callback next) -> Callback {
    return [&scene, node, place, next = std::move(next)] {
      scene.transitions.to(node, {.x = place.x, .y = place.y, .time = kSwing, .onComplete = next});
    };
  };
  const Point beyond = move.to + move.by;
  // With `to` at x = 100, `by` of 10 and a time of 500 ms, the node reaches 110 in 200 ms, then 90
  // and 100 in 150 ms each. A time under 300 ms cuts the first leg to nothing, but the two swings
  // still take 300 ms.
  scene.transitions.to(node,
                       {.x = beyond.x,
                        .y = beyond.y,
                        .alpha = move.alpha,
                        .time = std::max(move.time - 2 * kSwing, 0ms),
                        .onComplete = swingTo(move.to - move.by, swingTo(move.to, std::move(move.onDone)))});
  if (move.sound) kit.music.playEventSound(*move.sound);
}

void scaleTransition(const Node& node, platform::Scene& scene, double scale, double by) {
  // The three steps are queued at once and kept apart by their delays alone. With a scale of 1 and
  // `by` of 0.1, the node heads for 1.1 at 0 ms, 0.9 at 150 ms and 1 at 300 ms.
  Millis delay = 0ms;
  for (const double step : {scale + by, scale - by, scale}) {
    scene.transitions.to(node, {.scale = step, .time = kSwing, .delay = delay});
    delay += kSwing;
  }
}

void scaleButton(const Node& node, platform::Scene& scene, double smallest, Millis period) {
  // The node's own width tells which half comes next, so no state is kept. With `smallest` at 0.9,
  // width and height go to 0.9 and 1, then to 1 and 0.9, and so on. The exact comparison relies on
  // a transition ending precisely on its target.
  const bool squash = node.scaleX() == 1;
  scene.transitions.to(node, {.scaleX = squash ? smallest : 1,
                              .scaleY = squash ? 1 : smallest,
                              .time = period,
                              .pace = kDriftPace,
                              .onComplete = [=, &scene] { scaleButton(node, scene, smallest, period); }});
}

void exposeRepeat(const Node& node, platform::Scene& scene) {
  constexpr double kBrightest = 2;
  // The direction is read from the node too: from 0 it brightens to 2, and from 2 it fades to 0. A
  // full round takes six seconds.
  scene.transitions.to(node, {.exposure = node.exposure() >= kBrightest ? 0 : kBrightest,
                              .time = 3000ms,
                              .pace = kWaterPace,
                              .onComplete = [node, &scene] { exposeRepeat(node, scene); }});
}

}  // namespace velmora::ui
