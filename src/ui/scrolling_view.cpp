/*
 * Stacks labels and buttons down a scrolling column. Each addition starts below currYPos_ and
 * moves it to its own bottom edge, so the order of calls is the order on screen.
 */
#include "ui/scrolling_view.h"

#include "ui/layout.h"

namespace velmora::ui {
namespace {

constexpr double kMargin = 10;
constexpr Millis kScrollDelay = 500ms;

}  // namespace

ScrollingView::ScrollingView(const Kit& kit, const Group& parent, double left, double width,
                             bool withBackground)
    : kit_(kit), width_(width), view_(parent.group()) {
  const Image sheet = withBackground ? kit.assets.NewImage(view_, "startSplash") : Image();
  sheet.setRotation(90).setColor(theme::bg1Color).at(kCentre);
  area_ = platform::ScrollView::create(view_, {.area = {left, 0, width, 0}, .bottomPadding = kMargin});
  onEveryResize(view_, [sheet, area = area_, width](const platform::Metrics& metrics) {
    // The sheet is turned by 90 degrees, so its sides are swapped: {600, 300} shows as 300 wide
    // and 600 high.
    sheet.setSize({metrics.safe.height, width});
    area.setY(metrics.safe.top + kMargin).setHeight(metrics.safe.height - 2 * kMargin);
  });
}

Text ScrollingView::createFixedSizeLabel(std::string text, double gap, double size, Color color,
                                         Align align) {
  const double width = width_ - 2 * theme::screenEdge;
  const double fitted = kit_.fitter.adjustFontSizeByHeight(size, text, width, size + 8, false);
  Text label = area_.content().text(
      std::move(text),
      {.font = theme::fontName, .size = fitted, .color = color, .width = width, .align = align});
  label.setAnchor(0, 0).at(theme::screenEdge, currYPos_ + gap);
  // Taken from the finished label, so wrapped lines count: from 100, a gap of 10 and a height of
  // 40 lead to 150.
  currYPos_ = label.bounds().bottom();
  return label;
}

Button ScrollingView::createButton(const std::string& key, double gap, double scale, Callback onRelease) {
  Button button = newDefaultButton(kit_, area_.content(), key, std::move(onRelease), scale);
  // A button is placed by its middle, hence the half height: from 100, gap 10 and height 60 put it
  // at 140 and its bottom at 170.
  currYPos_ = button.at(width_ / 2, currYPos_ + gap + button.height() / 2).bounds().bottom();
  return button;
}

void ScrollingView::scrollToEnd(platform::Scene& scene, Millis time) const {
  // Captures the area and not this, so the wait does not depend on the ScrollingView object.
  scene.timers.after(kScrollDelay, [area = area_, time] { area.scrollToEnd(time); });
}

void ScrollingView::HideAndDestroy(platform::Scene& scene, Callback onDone) const {
  scene.transitions.to(view_, {.alpha = 0, .thenRemove = true, .onComplete = std::move(onDone)});
}

}  // namespace velmora::ui
