/// Transforms of the plane, and the rectangle arithmetic that goes with them.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace velmora::platform {

/// Takes x, y to origin + x * xAxis + y * yAxis.
struct Affine {
  static Affine translation(Point by) { return {.origin = by}; }
  static Affine scaling(double x, double y) { return {.xAxis = {x, 0}, .yAxis = {0, y}}; }
  static Affine rotation(double degrees);

  Point apply(Point point) const {
    return {origin.x + point.x * xAxis.x + point.y * yAxis.x,
            origin.y + point.x * xAxis.y + point.y * yAxis.y};
  }
  /// The upright box round the transformed rectangle.
  Rect apply(const Rect& rect) const;
  /// The transform that applies `inner` first.
  Affine operator*(const Affine& inner) const;
  /// Nothing when the plane has been flattened.
  std::optional<Affine> inverse() const;
  /// The larger of the two axes' stretches.
  double stretch() const;
  bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;
};

Rect unite(const Rect& a, const Rect& b);
std::optional<Rect> intersect(const Rect& a, const Rect& b);
Rect grow(const Rect& rect, double margin);

}  // namespace velmora::platform
