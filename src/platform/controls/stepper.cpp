/*
 * Steps a number between two limits, once for a press and then again and again while the finger
 * stays down. Each half of the picture has a transparent shape that takes the touches and sets the
 * direction held. `step` changes the value and books its own next run, and `letGo` ends the chain.
 * The frame shown is always worked out from the held direction and the limits.
 */
#include "platform/controls/stepper.h"

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"

namespace velmora::platform {
namespace {

enum Frame { kNormal = 1, kMinusDisabled, kPlusDisabled, kMinusPressed, kPlusPressed };

constexpr Millis kRepeatDelay = 500ms;
constexpr Millis kRepeatPeriod = 120ms;

class Counter {
 public:
  // `face_` is built from `options_`, which must therefore stay declared before it.
  Counter(const Group& view, StepperOptions options)
      : options_(std::move(options)), face_(view.image(options_.skin, kNormal)) {
    // No frame has both halves disabled, so the plus is then borrowed from a second picture.
    const Size half{face_.width() / 2, face_.height()};
    disabledPlus_ = view.group().setClip(Rect{0, -half.height / 2, half.width, half.height});
    disabledPlus_.image(options_.skin, kPlusDisabled);
    addHalf(view.rect(half, {.fill = kTransparent}).named("minus"), -1);
    addHalf(view.rect(half, {.fill = kTransparent}).named("plus"), 1);
    // The timer's callback uses this object, so it must not outlive the view.
    view.onRemoved([this] { repeat_.cancel(); });
    setValue(options_.value);
  }

  int value() const { return options_.value; }

  void setValue(int value) {
    // The minimum is applied last and wins if the limits are crossed, a case that `std::clamp`
    // does not allow.
    options_.value = std::max(options_.minimum, std::min(value, options_.maximum));
    showState();
  }

  void setMaximum(int maximum) {
    options_.maximum = maximum;
    setValue(value());
  }

 private:
  void addHalf(const Shape& half, int direction) {
    // The halves lie side by side about the centre: on a face 200 wide their middles are at -50
    // and 50. A finger that slides off ends the repeat, and sliding back does not resume it, since
    // only a new touch starts one.
    half.setX(direction * half.width() / 2).onTap([] {}).onTouch([this, half, direction](const Touch& touch) {
      if (touch.began()) {
        held_ = direction;
        step(kRepeatDelay);
      } else if (touch.finished() || !half.screenBounds().contains(touch.position)) {
        letGo();
      }
      return true;
    });
  }

  bool canStep(int direction) const {
    return direction < 0 ? value() > options_.minimum : value() < options_.maximum;
  }

  // Booking the next run before the callback lets a callback that removes the view cancel it.
  // Going from 99 to a maximum of 100 still books a run; that one finds no step left and lets go,
  // which is when the disabled frame appears.
  void step(Millis untilNext) {
    if (!face_.showing() || !canStep(held_)) return letGo();
    setValue(value() + held_);
    repeat_ = face_.stage().loop().after(untilNext, [this] { step(kRepeatPeriod); });
    if (options_.onChange) options_.onChange(value());
  }

  void letGo() {
    held_ = 0;
    repeat_.cancel();
    showState();
  }

  // A held half looks pressed even when its limit has just been reached. With both halves disabled
  // this gives the minus frame, and `disabledPlus_` covers the other half.
  Frame frame() const {
    if (held_ != 0) return held_ < 0 ? kMinusPressed : kPlusPressed;
    if (!canStep(-1)) return kMinusDisabled;
    return canStep(1) ? kNormal : kPlusDisabled;
  }

  void showState() const {
    face_.setFrame(frame());
    disabledPlus_.setVisible(!canStep(-1) && !canStep(1));
  }

  StepperOptions options_;
  Image face_;
  Group disabledPlus_;
  /// The direction of the half under the finger, or 0.
  int held_ = 0;
  Timer repeat_;
};

}  // namespace

Stepper Stepper::create(const Group& parent, StepperOptions options) {
  const Group view = parent.group();
  view.attach<Counter>(view, std::move(options));
  return Stepper(view.element());
}

int Stepper::value() const {
  const auto* counter = attached<Counter>();
  return counter ? counter->value() : 0;
}

void Stepper::setValue(int value) const {
  if (auto* counter = attached<Counter>()) counter->setValue(value);
}

void Stepper::setMaximum(int maximum) const {
  if (auto* counter = attached<Counter>()) counter->setMaximum(maximum);
}

}  // namespace velmora::platform
