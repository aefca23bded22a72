/*
 * Gathers triangles in one vertex array and splits them into runs wherever the material changes.
 * After `clear`, a material must be chosen before the first triangle, since triangles are counted
 * into the last run.
 */
#include "platform/window/draw_list.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {

Ink Ink::of(Color color) {
  const double alpha = std::clamp(color.a, 0.0, 1.0);
  const auto channel = [&](double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
  };
  // `channel(1)` is the alpha itself: half transparent white becomes 128 in all four channels.
  return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

Vertex::Vertex(Point position, Point texel, Ink colour)
    : x(static_cast<float>(position.x)),
      y(static_cast<float>(position.y)),
      u(static_cast<float>(std::clamp(texel.x, 0.0, 1.0))),
      v(static_cast<float>(std::clamp(texel.y, 0.0, 1.0))),
      ink(colour) {}

void DrawList::clear() {
  vertices_.clear();
  runs_.clear();
}

void DrawList::useTexture(const Texture& texture, Blend blend, const Rect& clip, bool solid) {
  texels_ = texture.texels;
  use({texture.handle.get(), blend, solid && texture.opaque, clip});
}

void DrawList::usePlainColor(Blend blend, const Rect& clip, bool solid) {
  use({nullptr, blend, solid, clip});
}

void DrawList::use(const Material& material) {
  // Only the last run is compared, which keeps the painting order: materials A, B, A give three
  // runs.
  if (!runs_.empty() && runs_.back().material == material) return;
  runs_.push_back({.material = material, .firstVertex = vertices_.size()});
}

void DrawList::addTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Works on copies, as callers reuse their corners, whose texels are relative to the chosen
  // texture.
  for (Vertex vertex : {a, b, c}) {
    vertex.u = static_cast<float>(texels_.left + vertex.u * texels_.width);
    vertex.v = static_cast<float>(texels_.top + vertex.v * texels_.height);
    vertices_.push_back(vertex);
  }
  runs_.back().vertexCount += 3;
}

void DrawList::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void DrawList::addConvex(std::span<const Vertex> corners) {
  // A fan from the first corner: five corners give three triangles, fewer than three give none.
  for (std::size_t i = 2; i < corners.size(); ++i) addTriangle(corners[0], corners[i - 1], corners[i]);
}

}  // namespace velmora::platform
