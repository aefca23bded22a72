/// One frame as triangles in window pixels, in runs that share a texture, a blend mode and a clip.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/display/paint.h"

struct SDL_Texture;

namespace velmora::platform {

/// A colour already multiplied by its alpha.
struct Ink {
  static Ink of(Color color);

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

struct Vertex {
  Vertex(Point position, Point texel, Ink colour);

  float x;
  float y;
  float u;
  float v;
  Ink ink;
};

struct Texture {
  /// Null when there is nothing to draw.
  std::shared_ptr<SDL_Texture> handle;
  /// The part of the handle that is this texture, from 0 to 1.
  Rect texels{0, 0, 1, 1};
  Size pixels;
  /// See `TextBitmap::offset`.
  Point offset;
  bool opaque = false;
};

struct Material {
  bool operator==(const Material&) const = default;

  /// Null for plain colour.
  SDL_Texture* texture = nullptr;
  Blend blend = Blend::Normal;
  /// Nothing beneath shows through, so the renderer need not blend.
  bool opaque = false;
  Rect clip;
};

class DrawList {
 public:
  struct Run {
    Material material;
    /// Three to a triangle.
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
  };

  void clear();
  /// Both are for the triangles that follow. `solid` promises that all their ink is opaque.
  void useTexture(const Texture& texture, Blend blend, const Rect& clip, bool solid = false);
  void usePlainColor(Blend blend, const Rect& clip, bool solid);
  void addTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners go round the quadrilateral.
  void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void addConvex(std::span<const Vertex> corners);

  const std::vector<Run>& runs() const { return runs_; }
  std::span<Vertex> verticesOf(const Run& run) {
    return std::span(vertices_).subspan(run.firstVertex, run.vertexCount);
  }

 private:
  void use(const Material& material);

  Rect texels_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace velmora::platform
