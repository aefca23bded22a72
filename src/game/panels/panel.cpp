/*
 * Supplies the pieces from which the panels are put together: paper, frame and shadow, title,
 * close button, wrapped text and dragging. newPanelBase() goes first, since later pieces lie on
 * top of it, and the paper it returns serves as the grip for makeMovable(). Places are measured
 * from the panel's middle, so the top left corner is at minus half the size. Dragging and resizing
 * share one rule for keeping a panel in view.
 */
#include "game/panels/panel.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/asset_loader.h"
#include "app/line_breaks.h"
#include "game/places.h"
#include "platform/display/stage.h"
#include "ui/button.h"

namespace velmora::game {
namespace {

constexpr double kFrameBorder = 32;
constexpr double kFrameScale = 0.75;
/// A click that wobbles a little leaves the panel where it is.
constexpr double kDragSlop = 4;
constexpr double kPlacedDistance = 10;
constexpr double kCornerInset = 32;

/// Puts the panel wholly on the screen and below the top bar, so that it covers neither the home button nor
/// its own close button.
void pullInside(const Group& panel, const Rect& shown, const Rect& safe) {
  const Rect area{safe.left, safe.top + kBarHeight, safe.width, safe.height - kBarHeight};
  // Each side adds a push only when the panel sticks out there. With the safe area starting at 0,
  // a panel whose top is at 50 moves down 14, to the lower edge of the bar at 64.
  panel.moveBy(std::max(0.0, area.left - shown.left) - std::max(0.0, shown.right() - area.right()),
               std::max(0.0, area.top - shown.top) - std::max(0.0, shown.bottom() - area.bottom()));
}

}  // namespace

Shape newPanelBase(const Display& display, const Group& panel, Size size) {
  addShadow(panel, size);
  Shape paper = panel.rect(size).setFill({.picture = std::string(theme::bgDir) + "gameViewBG.jpg"});
  display.kit.assets.NewImageRect(panel, "panelFrame", 1, size)
      .setBorder(kFrameBorder, kFrameScale, platform::Middle::Empty);
  return paper.blockInput();
}

void addShadow(const Group& panel, Size size) {
  // Faint outlines of growing width add up to a blur, and leave the hidden middle unpainted.
  constexpr Point kFall{1.5, 3};
  // Where all four strokes overlap, the black adds up to about 0.25 (1 - 0.93^4); where only the
  // widest lies, it is 0.07.
  for (const double width : {16, 12, 8, 5}) {
    panel
        .rect(size, {.fill = platform::kTransparent,
                     .stroke = theme::ColorBlack.withAlpha(0.07),
                     .strokeWidth = width,
                     .cornerRadius = 8})
        .at(kFall);
  }
}

void makeMovable(const Node& grip, const Group& panel, Callback onPlaced) {
  if (!grip) return;
  struct Hold {
    Point start;
    bool moving = false;
  };
  // The handler is a const lambda, so what it remembers between touch events sits behind a shared
  // pointer.
  grip.onTouch(
      [grip, panel, onPlaced = std::move(onPlaced), hold = std::make_shared<Hold>()](const Touch& touch) {
        if (touch.began()) *hold = {panel.position()};
        // Once past the slop a drag stays a drag, even when the pointer comes back to within 4
        // units of its start.
        hold->moving = hold->moving || pointDistance(touch.start, touch.position) > kDragSlop;
        if (hold->moving && panel) {
          // The place is worked out from the start of the drag, not from the last event, so a
          // panel held back at an edge meets the pointer again when it returns.
          panel.at(hold->start + touch.offset());
          pullInside(panel, grip.screenBounds(), panel.stage().metrics().safe);
        }
        // Only the way across counts: a drag of 30 down and 4 across moves the panel but does not
        // report it as placed.
        if (touch.finished() && onPlaced && std::abs(touch.offset().x) >= kPlacedDistance) onPlaced();
        return true;
      });
  platform::Stage& stage = grip.stage();
  grip.keep(stage.resized.on(
      [grip, panel, &stage] { pullInside(panel, grip.screenBounds(), stage.metrics().safe); }));
}

void addCloseButton(const Display& display, const Group& panel, Size size, Callback onRelease) {
  ui::newImageButton(display.kit, panel, "erase", std::move(onRelease), 0.5)
      .named("close")
      .at(kCornerInset - size.width / 2, kCornerInset - size.height / 2);
}

Text addTitle(const Display& display, const Group& panel, Size size, std::string title) {
  const ui::LabelOptions style{.size = theme::messageTitleFontSize,
                               .width = size.width - 4 * kCornerInset,
                               .font = theme::headerFontName};
  return display.label(panel, std::move(title), style).named("title").at(0, 38 - size.height / 2);
}

Text addParagraph(const Display& display, const Group& panel, std::string text, Rect box,
                  ui::LabelOptions style) {
  // The box decides the wrapping, so a width or wrap height in the caller's style is overwritten.
  style.width = box.width;
  style.wrapHeight = box.height;
  return display.label(panel, app::keepNumbersWithWords(text), style).setAnchor(0, 0).at(box.left, box.top);
}

}  // namespace velmora::game
