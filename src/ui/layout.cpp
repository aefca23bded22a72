/*
 * Places nodes against the current screen metrics and repeats that on each resize. onEveryResize
 * does the subscribing, and the other functions hand it a closure that moves or sizes their node.
 * Positions are worked out in screen coordinates, and the stretching functions turn them into the
 * parent's.
 */
#include "ui/layout.h"

#include <algorithm>
#include <utility>

namespace velmora::ui {
namespace {

Point pointOf(const Rect& area, Point place) {
  return {area.left + area.width * place.x, area.top + area.height * place.y};
}

}  // namespace

void onEveryResize(const Node& node, const std::function<void(const platform::Metrics&)>& layOut) {
  if (!node) return;
  platform::Stage& stage = node.stage();
  layOut(stage.metrics());
  // The node keeps the subscription, which ends with it.
  node.keep(stage.resized.on([&stage, layOut] { layOut(stage.metrics()); }));
}

void pin(const Node& node, Point place) {
  if (!node) return;
  const Point start = pointOf(node.stage().metrics().safe, place);
  // The immediate first run moves nothing, as `last` is still the current place. Later runs add
  // only the difference, so an offset from the place, or a move made in between, survives.
  onEveryResize(node, [node, place, last = start](const platform::Metrics& metrics) mutable {
    const Point now = pointOf(metrics.safe, place);
    node.at(node.position() + now - std::exchange(last, now));
  });
}

void placeAt(const Node& node, Point place, double inset) {
  if (!node) return;
  // Points from the edge to the middle: the top right corner {1, 0} with an inset of 8 gives {-8,
  // 8}, and 0.5 gives no shift.
  const Point inwards = Point{1 - 2 * place.x, 1 - 2 * place.y} * inset;
  const Point target = pointOf(node.stage().metrics().safe, place) + inwards;
  node.at(node.position() + target - pointOf(node.screenBounds(), place));
  // Comes last, so that later resizes start from the corrected position.
  pin(node, place);
}

void stretchOverScreen(const Node& node) {
  onEveryResize(node, [node](const platform::Metrics& metrics) {
    node.setSize(metrics.full.size()).at(node.parent().toLocal(metrics.full.centre()));
  });
}

void coverScreen(const Image& image, Point focus) {
  onEveryResize(image, [image, focus](const platform::Metrics& metrics) {
    const Size size = image.size();
    const double scale = std::max({1.0, metrics.full.width / size.width, metrics.full.height / size.height});
    // Zero or negative where the picture overhangs. With -200 to spare and a focus of 0.25 the
    // picture moves 50 to the right, which brings its focus to a quarter of the screen's width.
    const Point spare{metrics.full.width - size.width * scale, metrics.full.height - size.height * scale};
    image.setScale(scale);
    image.at(image.parent().toLocal(metrics.full.centre() +
                                    Point{spare.x * (focus.x - 0.5), spare.y * (focus.y - 0.5)}));
  });
}

void frameScreen(const Image& image, double rim) {
  // Taken before the first layout, because setSize below changes the image's size.
  const Size natural = image.size();
  onEveryResize(image, [image, rim, natural](const platform::Metrics& metrics) {
    // On a screen narrower than the picture the corners shrink with it, clear of what the middle holds.
    const double scale =
        std::min({1.0, metrics.full.width / natural.width, metrics.full.height / natural.height});
    image.setBorder(rim, scale)
        .setSize(metrics.full.size())
        .at(image.parent().toLocal(metrics.full.centre()));
  });
}

Shape newShield(const Group& parent, Color color) {
  // Starts empty; stretchOverScreen gives it its size at once.
  Shape shield = parent.rect({}, {.fill = color}).blockInput();
  stretchOverScreen(shield);
  return shield;
}

}  // namespace velmora::ui
