/// Points, sizes, rectangles and colours.
#pragma once

#include <cmath>

namespace velmora {

struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

inline double pointDistance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
};

struct Rect {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect centredOn(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
  }

  bool operator==(const Rect&) const = default;
  /// Orders by the fields in turn, for keys. clang-tidy's modernize-use-nullptr takes the 0 that it tests
  /// its result against for a null pointer, which it is not.
  auto operator<=>(const Rect&) const = default;  // NOLINT(modernize-use-nullptr): see above
  constexpr double right() const { return left + width; }
  constexpr double bottom() const { return top + height; }
  constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Rect movedBy(Point by) const { return {left + by.x, top + by.y, width, height}; }
  /// Whether the two share more than an edge.
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }
  constexpr bool contains(Point point) const {
    return point.x >= left && point.x <= right() && point.y >= top && point.y <= bottom();
  }
};

/// Components run from 0 to 1.
struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  bool operator==(const Color&) const = default;
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

}  // namespace velmora
