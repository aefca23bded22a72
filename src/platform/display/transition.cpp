/*
 * Shapes progress with easing curves and steers animations through weak references. A `Transition`
 * only edits its animation's state and times, and does nothing once that animation is gone.
 * `Transitions` applies the same calls to all it has started, or to those with a tag, and
 * remembers a general pause for later ones.
 */
#include "platform/display/transition.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/display/animator.h"
#include "platform/display/node.h"

namespace velmora::platform {

double ease(Easing easing, double fraction) {
  constexpr double kOvershoot = 1.7;
  const double rest = 1 - fraction;
  switch (easing) {
    case Easing::InQuad: return fraction * fraction;
    case Easing::OutQuad: return 1 - rest * rest;
    // The halves meet at 0.5: a fraction of 0.25 gives 0.125, and 0.75 gives 0.875.
    case Easing::InOutQuad: return fraction < 0.5 ? 2 * fraction * fraction : 1 - 2 * rest * rest;
    case Easing::InOutSine: return (1 - std::cos(fraction * std::numbers::pi)) / 2;
    case Easing::OutCubic: return 1 - rest * rest * rest;
    // Runs past the goal and comes back: 0.5 already gives 1.0875, and 1 gives exactly 1.
    case Easing::OutBack: return 1 - rest * rest * (rest - kOvershoot * fraction);
    case Easing::Linear: break;
  }
  return fraction;
}

bool Transition::active() const {
  const auto animation = animation_.lock();
  return animation && animation->state != Animation::State::Over;
}

bool Transition::hasTag(const std::string& tag) const {
  const auto animation = animation_.lock();
  return animation && animation->tween.tag == tag;
}

void Transition::pause() const {
  const auto animation = animation_.lock();
  // `active` is false for an expired reference too, which guards the access. A second pause keeps
  // the first time, or the span between them would count as running.
  if (active() && !animation->pausedAt) animation->pausedAt = animation->animator.now();
}

void Transition::resume() const {
  const auto animation = animation_.lock();
  if (!active() || !animation->pausedAt) return;
  // Moves the start by the length of the pause. Started at 100 ms, paused at 300 and resumed at
  // 1000, it now starts at 800, still 200 ms in.
  animation->start += animation->animator.now() - *animation->pausedAt;
  animation->pausedAt.reset();
  animation->animator.wake();
}

void Transition::cancel() const {
  if (const auto animation = animation_.lock()) animation->state = Animation::State::Over;
}

Transition Transitions::to(const NodeHandle& node, Tween tween) {
  // Drops finished animations first, so that a long-lived owner's list does not grow without end.
  std::erase_if(transitions_, [](const Transition& earlier) { return !earlier.active(); });
  const Transition& transition = transitions_.emplace_back(node.animate(std::move(tween)));
  if (paused_) transition.pause();
  return transition;
}

void Transitions::pause() {
  paused_ = true;
  for (const Transition& transition : transitions_) transition.pause();
}

void Transitions::resume() {
  paused_ = false;
  for (const Transition& transition : transitions_) transition.resume();
}

void Transitions::cancel() {
  // Leaves `paused_` as it is: animations added after a cancel during a pause still wait for
  // `resume`.
  for (const Transition& transition : std::exchange(transitions_, {})) transition.cancel();
}

void Transitions::pause(const std::string& tag) {
  for (const Transition& transition : transitions_) {
    if (transition.hasTag(tag)) transition.pause();
  }
}

// Does not touch `paused_`, so during a general pause a new animation with this tag still starts
// paused.
void Transitions::resume(const std::string& tag) {
  for (const Transition& transition : transitions_) {
    if (transition.hasTag(tag)) transition.resume();
  }
}

// Cancelled entries stay in the list until the next `to` clears them out.
void Transitions::cancel(const std::string& tag) {
  for (const Transition& transition : transitions_) {
    if (transition.hasTag(tag)) transition.cancel();
  }
}

}  // namespace velmora::platform
