#include "ui/scrolling_view.h"

#include "ui/layout.h"

namespace velmora::ui {
namespace {

constexpr double kMargin = 10;
constexpr Millis kScrollDelay = 500ms;

}  // namespace

ScrollingView::ScrollingView(const Kit& kit, const Group& parent, double left, double width,
                             bool withBackground)
    : kit_(kit), width_(width) {
  const Rect& safe = kit.stage.metrics().safe;
  if (withBackground) {
    const Image sheet = kit.assets.NewImageRect(parent, "startSplash", 1, {safe.height, width});
    sheet.setRotation(90).setColor(theme::bg1Color).at(kCentre);
  }
  area_ = platform::ScrollView::create(
      parent,
      {.area = {left, safe.top + kMargin, width, safe.height - 2 * kMargin}, .bottomPadding = kMargin});
}

Text ScrollingView::createFixedSizeLabel(std::string text, double gap, double size, Color color,
                                         Align align) {
  const double width = width_ - 2 * theme::screenEdge;
  const double fitted = kit_.fitter.adjustFontSizeByHeight(size, text, width, size + 8, false);
  Text label = area_.content().text(
      std::move(text),
      {.font = theme::fontName, .size = fitted, .color = color, .width = width, .align = align});
  label.setAnchor(0, 0).at(theme::screenEdge, currYPos_ + gap);
  currYPos_ = label.bounds().bottom();
  return label;
}

void ScrollingView::scrollToEnd(platform::Scene& scene, Millis time) const {
  scene.timers.after(kScrollDelay, [area = area_, time] { area.scrollToEnd(time); });
}

}  // namespace velmora::ui
