/*
 * Turns a position along a track into a whole number and draws the track to match. Both the
 * player's drags and calls from code end in `Track::setValue`, which clamps the number and derives
 * the handle and the fill from it. Only `follow` reports changes, so setting the value from code
 * does not call `onChange`.
 */
#include "platform/controls/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora::platform {
namespace {

enum Frame { kLeftCap = 1, kMiddle, kRightCap, kFill, kHandle };

class Track {
 public:
  Track(const Group& view, SliderOptions options) : options_(std::move(options)), view_(view) {
    const Size cap = options_.capSize;
    const double end = options_.width / 2;
    // The middle reaches under the caps, so that no seam shows at any scale.
    piece(kMiddle, {options_.width - 2 * cap.width + 2, cap.height});
    piece(kRightCap, cap).setAnchor(1, 0.5).setX(end);
    // Starts one unit under the left cap, which is added next and covers the seam. By default the
    // fill begins at -137 and the cap ends at -136.
    fill_ = piece(kFill, cap).setAnchor(0, 0.5).setX(cap.width - end - 1);
    piece(kLeftCap, cap).setAnchor(0, 0.5).setX(-end);
    handle_ = piece(kHandle, options_.handleSize).named("handle");
    setValue(options_.value);
    view.onTap([] {}).onTouch([this](const Touch& touch) {
      follow(touch);
      return true;
    });
  }

  int value() const { return options_.value; }

  void setValue(int value) {
    options_.value = std::clamp(value, 0, Slider::kMaximum);
    // The value spreads evenly about the centre: with a travel of 336, 25 puts the handle at -84.
    // The fill then reaches the handle's middle, 53 wide from -137. At 0 the handle is left of the
    // fill's start, so the fill is hidden.
    handle_.setX(travel() * (options_.value / double{Slider::kMaximum} - 0.5));
    const double filled = handle_.x() - fill_.x();
    fill_.setVisible(filled > 0).setSize({std::max(filled, 1.0), options_.capSize.height});
  }

 private:
  Image piece(Frame frame, Size size) const { return view_.image(options_.skin, frame).setSize(size); }
  // How far the handle's middle can move with the handle still inside the track. `follow` divides
  // by it, so the track must be wider than the handle.
  double travel() const { return options_.width - options_.handleSize.width; }

  void follow(const Touch& touch) {
    if (touch.finished()) return;
    const double x = view_.toLocal(touch.position).x;
    if (touch.began()) {
      // The handle stays where it was taken hold of, and jumps to a touch elsewhere on the track.
      const bool onHandle = std::abs(x - handle_.x()) <= options_.handleSize.width / 2;
      grip_ = onHandle ? x - handle_.x() : 0;
    }
    const int before = value();
    // The inverse of the placing in `setValue`: 84 right of the centre gives 84 / 336 + 0.5, which
    // is 75. A drag past an end is clamped there, and so reports nothing more.
    setValue(static_cast<int>(std::lround(((x - grip_) / travel() + 0.5) * Slider::kMaximum)));
    if (value() != before && options_.onChange) options_.onChange(value());
  }

  SliderOptions options_;
  Group view_;
  Image fill_;
  Image handle_;
  // Distance from the handle's middle to the finger, kept for the whole drag.
  double grip_ = 0;
};

}  // namespace

Slider Slider::create(const Group& parent, SliderOptions options) {
  const Group view = parent.group();
  view.attach<Track>(view, std::move(options));
  return Slider(view.element());
}

int Slider::value() const {
  const auto* track = attached<Track>();
  return track ? track->value() : 0;
}

void Slider::setValue(int value) const {
  if (auto* track = attached<Track>()) track->setValue(value);
}

}  // namespace velmora::platform
