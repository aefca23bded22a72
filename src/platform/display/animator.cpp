/*
 * Drives tweens from a repeating timer. A tween becomes a list of tracks, which point at the
 * element's own numbers, and each frame writes interpolated values through them. An animation
 * takes its starting values when it begins, is over on arrival or once newer ones have taken all
 * its tracks, and leaves the shared list at the end of a frame. Whatever adds work wakes the
 * timer, which stops when nothing needs it.
 */
#include "platform/display/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/display/element.h"

namespace velmora::platform {
namespace {

using State = Animation::State;

std::vector<Animation::Track> tracksOf(Element& element, const Tween& tween) {
  std::vector<Animation::Track> tracks;
  const auto add = [&](double& value, std::optional<double> target) {
    if (target) tracks.push_back({.value = &value, .from = value, .to = *target});
  };
  add(element.position.x, tween.x);
  add(element.position.y, tween.y);
  // A value for one axis wins over the common scale: scale 2 with scaleX 3 gives 3 across and 2
  // down.
  add(element.scale.x, tween.scaleX ? tween.scaleX : tween.scale);
  add(element.scale.y, tween.scaleY ? tween.scaleY : tween.scale);
  add(element.rotation, tween.rotation);
  add(element.alpha, tween.alpha);
  add(element.size.width, tween.width);
  add(element.size.height, tween.height);
  add(element.exposure, tween.exposure);
  if (auto* shape = element.as<ShapeContent>()) {
    add(shape->fillOffset.x, tween.fillX);
    add(shape->fillOffset.y, tween.fillY);
  }
  return tracks;
}

// Two running animations must not write the same number, so the newer takes it. An older one that
// moves x and y goes on with y alone when a new one claims x. One left without tracks ends with no
// onComplete, while one that never had any, and so only makes calls, runs on.
void yieldTracks(Animation& older, const Animation& newer) {
  const auto taken = std::erase_if(older.tracks, [&](const Animation::Track& track) {
    return std::ranges::count(newer.tracks, track.value, &Animation::Track::value) > 0;
  });
  if (taken > 0 && older.tracks.empty()) older.state = State::Over;
}

}  // namespace

Transition Animator::start(Element& element, Tween tween) {
  const Millis startTime = now() + tween.delay;
  const auto animation = std::make_shared<Animation>(
      Animation{.animator = *this, .element = element, .tween = std::move(tween), .start = startTime});
  if (animation->tween.delay <= 0ms) begin(*animation);
  animations_.push_back(animation);
  std::erase_if(element.animations, [](const Transition& earlier) { return !earlier.active(); });
  wake();
  return element.animations.emplace_back(animation);
}

Subscription Animator::onFrame(std::function<void(Millis)> listener) {
  wake();
  return frame_.on(std::move(listener));
}

Subscription Animator::onNextFrame(std::function<void(Millis)> listener) {
  wake();
  return frame_.once(std::move(listener));
}

void Animator::wake() {
  if (clock_.active()) return;
  // Otherwise the first frame after a standstill would report the whole standstill as its length.
  lastFrame_ = now();
  clock_ = loop_.every(period_, [this] { runFrame(); });
}

void Animator::setPeriod(Millis period) {
  period_ = std::max(1ms, period);
  clock_.cancel();
  wake();
}

void Animator::runFrame() {
  const Millis time = now();
  // Callbacks start more, which wait for the next frame.
  const auto running = animations_;
  for (const auto& animation : running) advance(*animation, time);
  if (frame_.hasListeners()) frame_.emit(time - lastFrame_);
  lastFrame_ = time;

  // Must come before isNeeded, which would count a finished animation as a reason to go on.
  std::erase_if(animations_, [](const auto& animation) { return animation->state == State::Over; });
  if (!isNeeded()) clock_.cancel();
}

void Animator::begin(Animation& animation) {
  animation.tracks = tracksOf(animation.element, animation.tween);
  for (const auto& other : animations_) {
    if (other->state == State::Running && &other->element == &animation.element)
      yieldTracks(*other, animation);
  }
  animation.state = State::Running;
}

void Animator::advance(Animation& animation, Millis now) {
  if (animation.state == State::Over || animation.pausedAt || now < animation.start) return;
  if (animation.state == State::Delayed) begin(animation);

  const Tween& tween = animation.tween;
  const auto elapsed = static_cast<double>((now - animation.start).count());
  const auto duration = static_cast<double>(tween.time.count());
  // A duration of zero arrives at once, and so is never divided by.
  const bool arrived = elapsed >= duration;
  const double fraction = arrived ? 1 : ease(tween.easing, elapsed / duration);
  for (const auto& track : animation.tracks) *track.value = std::lerp(track.from, track.to, fraction);
  if (!animation.tracks.empty()) animation.element.reshape(tween.pace);
  if (tween.onUpdate) tween.onUpdate(fraction);

  // onUpdate may have ended the animation, and then neither the removal nor onComplete follows.
  if (!arrived || animation.state == State::Over) return;
  animation.state = State::Over;
  if (tween.thenRemove) animation.element.remove(Element::Farewell::Told);
  if (tween.onComplete) tween.onComplete();
}

bool Animator::isNeeded() const {
  return std::ranges::any_of(animations_, [](const auto& animation) { return !animation->pausedAt; }) ||
         frame_.hasListeners();
}

}  // namespace velmora::platform
