/// The triangles of rectangles, rounded shapes, nine-slices and tilings.
#pragma once

#include "platform/display/affine.h"
#include "platform/window/draw_list.h"

namespace velmora::platform {

/// A rectangle about the origin, with rounded corners.
struct Outline {
  Size size;
  double radius = 0;
};

struct Tiling {
  const ImageFill& fill;
  Size tile;
  /// In tiles.
  Point offset;
  double seconds = 0;
};

/// Draws in one node's coordinates and one ink, with the list's current material.
class Pen {
 public:
  Pen(DrawList& list, const Affine& toPixels, Ink ink) : list_(list), toPixels_(toPixels), ink_(ink) {}

  /// The whole texture, stretched.
  void quad(const Rect& area) const;
  /// The rim is `border` thick, and takes the share `rim` of the texture's width and height.
  void nineSlice(const Rect& area, double border, Size rim, Middle middle) const;
  /// The texture is stretched over the outline. A soft edge fades out over one pixel.
  void fill(const Outline& outline, bool softEdge) const;
  void stroke(const Outline& outline, double width) const;
  void tile(const Outline& outline, const Tiling& tiling) const;

 private:
  using Polygon = std::vector<Point>;

  Polygon trace(const Outline& outline, double outset) const;
  std::vector<Vertex> loop(const Outline& outline, double outset, Ink ink) const;
  void band(const std::vector<Vertex>& inner, const std::vector<Vertex>& outer) const;
  void patch(const Rect& area, const Rect& texels) const;

  DrawList& list_;
  Affine toPixels_;
  Ink ink_;
};

}  // namespace velmora::platform
