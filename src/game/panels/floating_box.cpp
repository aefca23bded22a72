/*
 * Fades a box in and out round contents that the caller draws. refill() empties the box and
 * returns the group to draw in, and show() then adds fresh paper and a close button beneath.
 */
#include "game/panels/floating_box.h"

#include <utility>

#include "game/panels/panel.h"

namespace velmora::game {
namespace {

constexpr Point kRise{0, 16};

}  // namespace

FloatingBox::FloatingBox(const Display& display, std::string name)
    : display_(display),
      view_(display.layers.boxes.group().named(std::move(name)).setAlpha(0)),
      base_(view_.group()),
      contents_(view_.group()) {}

Group FloatingBox::refill() const {
  base_.clear();
  contents_.clear();
  return contents_;
}

void FloatingBox::show(Size size, Point place, Callback onClose) {
  makeMovable(newPanelBase(display_, base_, size), view_, [this] { locSetByUser_ = true; });
  addCloseButton(display_, base_, size, [this] { close(); });
  onClose_ = std::move(onClose);
  view_.toFront();
  if (locSetByUser_) {
    display_.animate(view_, {.alpha = 1});
  } else {
    // Only a hidden box starts 16 units low and rises; one that already shows glides from where it
    // stands.
    if (!showing_) view_.at(place + kRise);
    display_.glide(view_, place, {.alpha = 1});
  }
  showing_ = true;
}

void FloatingBox::close(Millis fade) {
  if (!std::exchange(showing_, false)) return;
  display_.animate(view_, {.alpha = 0, .time = fade});
  // The action is taken out before it runs, so it may show this box again with a new one.
  if (const Callback action = std::exchange(onClose_, {})) action();
}

}  // namespace velmora::game
