/*
 * Gives scenes their shared corner button, heading and exits. The ways out all pass through
 * leaveAtOnce, whose flag lets the first one run and drops later ones until stay clears it.
 */
#include "ui/screen.h"

#include <utility>

#include "ui/label.h"
#include "ui/layout.h"
#include "ui/notices.h"

namespace velmora::ui {

void Screen::onEnter(const platform::SceneParams& params) {
  // An overlay is not registered, so the scene recorded before it stays the current one.
  if (!params.isOverlay) core.navigator.setCurrentScene(*this);
}

Button Screen::addCornerButton(const std::string& icon, Callback onRelease, double scale, double inset) {
  Button button = newRoundImageButton(core, view, icon, std::move(onRelease), scale);
  placeAt(button, kTopLeft, inset);
  return button;
}

Text Screen::addHeading(std::string text) {
  constexpr double kCornerButtonMiddle = 62;
  constexpr double kCornerRoom = 128;
  Text heading = newLabel(core, view, "").named("heading");
  onEveryResize(heading,
                [kit = Kit(core), heading, text = std::move(text)](const platform::Metrics& metrics) {
                  const Rect& safe = metrics.safe;
                  // Leaves 128 free on both sides for corner buttons: a safe width of 1000 gives
                  // 744, not 800. From 1280 up the 0.8 share is the smaller.
                  const double width = std::min(0.8 * safe.width, safe.width - 2 * kCornerRoom);
                  setLabel(kit, heading, text,
                           {.size = theme::headerFontSize, .width = width, .font = theme::headerFontName});
                  heading.at(kCentre.x, safe.top + kCornerButtonMiddle);
                });
  return heading;
}

void Screen::leave(Callback go) {
  // Capturing by reference is sound because leaveAtOnce runs this before it returns, or not at
  // all.
  leaveAtOnce([&] {
    showLoading(core, view);
    timers.after(10ms, std::move(go));
  });
}

void Screen::leaveAtOnce(const Callback& go) {
  if (!std::exchange(leaving_, true)) go();
}

void Screen::leaveTo(const std::string& scene) {
  leave([this, scene] { core.navigator.gotoScene(scene); });
}

void Screen::closeOverlay() {
  leaveAtOnce([this] { core.navigator.hideOverlay(); });
}

}  // namespace velmora::ui
