/*
 * Combines and inverts transforms of the plane, and finds the boxes that hold, join or overlap
 * rectangles. Every function returns a new value and leaves its arguments as they were.
 */
#include "platform/display/affine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::platform {

// At 90 degrees the x axis lands on about (0, 1) and the y axis on about (-1, 0).
Affine Affine::rotation(double degrees) {
  if (degrees == 0) return {};
  const double radians = degrees * std::numbers::pi / 180;
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  return {.xAxis = {cosine, sine}, .yAxis = {-sine, cosine}};
}

// The centre maps to the centre, and absolute values keep the size positive under mirroring. A 10
// by 4 box turned by 90 degrees becomes about 4 by 10.
Rect Affine::apply(const Rect& rect) const {
  return Rect::centredOn(apply(rect.centre()),
                         {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                          std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
}

// The inner axes are directions and skip the outer origin; only the inner origin goes through the
// full transform. Scaling by 2 after a move of 3 to the right gives an origin of 6.
Affine Affine::operator*(const Affine& inner) const {
  return {.xAxis = xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
          .yAxis = xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          .origin = apply(inner.origin)};
}

std::optional<Affine> Affine::inverse() const {
  const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return std::nullopt;
  Affine result{.xAxis = Point{yAxis.y, -xAxis.y} * (1 / determinant),
                .yAxis = Point{-yAxis.x, xAxis.x} * (1 / determinant)};
  // The result's origin is still zero here, so `apply` uses the inverted axes alone. Undoing a
  // scale of 2 with its origin at 6 gives an origin of -3.
  result.origin = result.apply(origin) * -1;
  return result;
}

double Affine::stretch() const {
  return std::sqrt(std::max(xAxis.x * xAxis.x + xAxis.y * xAxis.y, yAxis.x * yAxis.x + yAxis.y * yAxis.y));
}

// An empty rectangle still counts by its position: one at 0, 0 joined with a 5 by 5 one at 10, 10
// gives 15 by 15.
Rect unite(const Rect& a, const Rect& b) {
  const double left = std::min(a.left, b.left);
  const double top = std::min(a.top, b.top);
  return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
  const double left = std::max(a.left, b.left);
  const double top = std::max(a.top, b.top);
  const Rect common{left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
  // Rectangles that merely touch share one of zero width or height, which is not the same as
  // nothing.
  if (common.width < 0 || common.height < 0) return std::nullopt;
  return common;
}

// A negative margin shrinks, and one beyond half the size makes the size negative.
Rect grow(const Rect& rect, double margin) {
  return {rect.left - margin, rect.top - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

}  // namespace velmora::platform
