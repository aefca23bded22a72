/*
 * Builds triangles from shapes in a node's own coordinates and takes each vertex to pixels as it
 * is made. Rounded shapes begin as points from `trace`, which `loop` turns into vertices; `fill`
 * and `stroke` join such loops with `band`, which needs loops with equal numbers of points. `tile`
 * cuts the traced shape into cells instead. The caller must choose the list's material first.
 */
#include "platform/window/meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velmora::platform {
namespace {

using Polygon = std::vector<Point>;

/// Cuts away what lies to the left of the line from `a` to `b`, with y running down.
Polygon keepRightOf(const Polygon& polygon, Point a, Point b) {
  // Positive on the side that is kept and zero on the line: for a line from (0, 0) to (1, 0), the
  // point (0, 2) gives 2.
  const auto side = [&](Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % polygon.size()];
    if (side(from) >= 0) kept.push_back(from);
    // Adds the point where an edge crosses the line: with sides 1 and -3 it lies a quarter of the
    // way along. A corner on the line gives a product of zero, so it is not added twice.
    if (side(from) * side(to) < 0)
      kept.push_back(from + (to - from) * (side(from) / (side(from) - side(to))));
  }
  return kept;
}

Polygon cutOut(Polygon polygon, const Rect& cell) {
  const std::array<Point, 4> corners{{{cell.left, cell.top},
                                      {cell.right(), cell.top},
                                      {cell.right(), cell.bottom()},
                                      {cell.left, cell.bottom()}}};
  // The corners run clockwise, so the cell lies to the right of each of its edges. A shape that
  // misses the cell ends up with no points.
  for (std::size_t i = 0; i < corners.size(); ++i) {
    polygon = keepRightOf(polygon, corners[i], corners[(i + 1) % corners.size()]);
  }
  return polygon;
}

/// Where a coordinate counted in tiles falls in the texture, for the tile that starts at `tile`.
double wrapInto(double coordinate, double tile, Wrap wrap) {
  // Odd tiles are flipped, also negative ones, whose remainder is -1. In tile 1, 1.25 becomes
  // 0.25, or 0.75 when mirrored.
  const bool flipped = wrap == Wrap::Mirror && std::fmod(tile, 2) != 0;
  return flipped ? 1 - (coordinate - tile) : coordinate - tile;
}

/// The swell dies down towards the edge, so that the shape keeps its outline.
Point wobble(Point point, Size shape, const Tiling& tiling) {
  constexpr double kSway = 4;
  constexpr double kWavesPerUnit = 0.011;
  constexpr double kPace = 1.1;
  constexpr double kCalmRim = 40;
  const double inset = std::min(shape.width / 2 - std::abs(point.x), shape.height / 2 - std::abs(point.y));
  const double sway = kSway * tiling.fill.wobble * std::clamp(inset / kCalmRim, 0.0, 1.0);
  const double phase = tiling.seconds * kPace + tiling.fill.rotation;
  return point +
         Point{std::sin(phase + point.y * kWavesPerUnit), std::cos(phase + point.x * kWavesPerUnit)} * sway;
}

}  // namespace

void Pen::quad(const Rect& area) const {
  patch(area, {0, 0, 1, 1});
}

void Pen::patch(const Rect& area, const Rect& texels) const {
  list_.addQuad(
      {toPixels_.apply(Point{area.left, area.top}), {texels.left, texels.top}, ink_},
      {toPixels_.apply(Point{area.right(), area.top}), {texels.right(), texels.top}, ink_},
      {toPixels_.apply(Point{area.right(), area.bottom()}), {texels.right(), texels.bottom()}, ink_},
      {toPixels_.apply(Point{area.left, area.bottom()}), {texels.left, texels.bottom()}, ink_});
}

void Pen::nineSlice(const Rect& area, double border, Size rim, Middle middle) const {
  // Opposite rims may meet but not overlap: a border of 20 in an area 30 wide becomes 15, and the
  // middle column has no width.
  border = std::min({border, area.width / 2, area.height / 2});
  const std::array xs{area.left, area.left + border, area.right() - border, area.right()};
  const std::array ys{area.top, area.top + border, area.bottom() - border, area.bottom()};
  const std::array us{0.0, rim.width, 1 - rim.width, 1.0};
  const std::array vs{0.0, rim.height, 1 - rim.height, 1.0};
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      if (middle == Middle::Empty && x == 1 && y == 1) continue;
      patch({xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]},
            {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]});
    }
  }
}

/// Clockwise, with the same number of points whatever the outset.
Polygon Pen::trace(const Outline& outline, double outset) const {
  // A shape smaller than its negative outset collapses to a line or a point and does not turn
  // inside out.
  const double halfWidth = std::max(0.0, outline.size.width / 2 + outset);
  const double halfHeight = std::max(0.0, outline.size.height / 2 + outset);
  const bool rounded = outline.radius > 0;
  const double radius =
      rounded ? std::clamp(outline.radius + outset, 0.0, std::min(halfWidth, halfHeight)) : 0;
  // Counted from the radius without the outset, so that all loops of one outline pair up in
  // `band`. A radius of 16 pixels gives 6 steps, or 7 points to a corner; a square corner has one
  // point.
  const int steps = rounded ? 2 + static_cast<int>(std::sqrt(outline.radius * toPixels_.stretch())) : 0;

  constexpr std::array<Point, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
  constexpr double kQuarterTurn = std::numbers::pi / 2;
  Polygon points;
  double firstAngle = 0;
  for (const Point corner : kCorners) {
    const Point centre{corner.x * (halfWidth - radius), corner.y * (halfHeight - radius)};
    for (int step = 0; step <= steps; ++step) {
      const double angle = firstAngle + kQuarterTurn * step / std::max(1, steps);
      points.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    firstAngle += kQuarterTurn;
  }
  return points;
}

std::vector<Vertex> Pen::loop(const Outline& outline, double outset, Ink ink) const {
  std::vector<Vertex> vertices;
  for (const Point point : trace(outline, outset)) {
    // Points outside the outline get texels beyond 0 to 1, which `Vertex` clamps to the texture's
    // edge.
    const Point texel{point.x / outline.size.width + 0.5, point.y / outline.size.height + 0.5};
    vertices.emplace_back(toPixels_.apply(point), texel, ink);
  }
  return vertices;
}

void Pen::band(const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) const {
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    list_.addQuad(inner[i], outer[i], outer[next], inner[next]);
  }
}

void Pen::fill(const Outline& outline, bool softEdge) const {
  // The fade runs from half a pixel inside the outline to half a pixel outside, so the shape keeps
  // its apparent size.
  const double halfPixel = softEdge ? 0.5 / toPixels_.stretch() : 0;
  const auto body = loop(outline, -halfPixel, ink_);
  list_.addConvex(body);
  if (softEdge) band(body, loop(outline, halfPixel, Ink()));
}

void Pen::stroke(const Outline& outline, double width) const {
  const double pixel = 1 / toPixels_.stretch();
  // The fades take half a pixel from each side of the stroke. At 3 pixels wide, full ink reaches 1
  // pixel from the outline and fades out at 2, passing half strength at 1.5.
  const double solid = std::max(0.0, width - pixel) / 2;
  const auto inner = loop(outline, -solid, ink_);
  const auto outer = loop(outline, solid, ink_);
  band(loop(outline, -solid - pixel, Ink()), inner);
  band(inner, outer);
  band(outer, loop(outline, solid + pixel, Ink()));
}

void Pen::tile(const Outline& outline, const Tiling& tiling) const {
  // The renderer cannot repeat a texture, so the shape is cut along the lines between the tiles.
  const Affine fromTiles = Affine::rotation(tiling.fill.rotation) *
                           Affine::scaling(tiling.tile.width, tiling.tile.height) *
                           Affine::translation((tiling.offset + Point{0.5, 0.5}) * -1);
  const auto toTiles = fromTiles.inverse();
  if (!toTiles) return;
  // The cutting is done in tile coordinates, where the cells are upright squares however the fill
  // is rotated.
  Polygon shape = trace(outline, 0);
  for (Point& point : shape) point = toTiles->apply(point);
  const Rect span = toTiles->apply(Rect::centredOn({}, outline.size));

  // Only corners can sway, so a wobbling tile is cut into quarters to give it some inside its
  // edges.
  const double side = tiling.fill.wobble == 0 ? 1 : 0.5;
  // Rounds down, not towards zero: at side 1, -0.3 belongs to cell -1.
  const auto cellAt = [side](double coordinate) { return static_cast<int>(std::floor(coordinate / side)); };
  std::vector<Vertex> corners;
  for (int row = cellAt(span.top); row <= cellAt(span.bottom()); ++row) {
    for (int column = cellAt(span.left); column <= cellAt(span.right()); ++column) {
      const Rect cell{column * side, row * side, side, side};
      corners.clear();
      for (const Point point : cutOut(shape, cell)) {
        // Half cells still count from the start of their whole tile: column 3 at side 0.5 starts
        // at 1.5, in tile 1, and covers texels 0.5 to 1.
        const Point texel{wrapInto(point.x, std::floor(cell.left), tiling.fill.wrapX),
                          wrapInto(point.y, std::floor(cell.top), tiling.fill.wrapY)};
        // The sway depends on the position in the node alone, so neighbouring cells move a shared
        // corner alike and stay joined.
        corners.emplace_back(toPixels_.apply(wobble(fromTiles.apply(point), outline.size, tiling)), texel,
                             ink_);
      }
      list_.addConvex(corners);
    }
  }
}

}  // namespace velmora::platform
