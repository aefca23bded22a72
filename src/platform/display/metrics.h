/// How the fixed canvas is letter-boxed into a window of any shape.
#pragma once

#include "base/geometry.h"

namespace velmora::platform {

inline constexpr Size kCanvas{1024, 742};
inline constexpr Point kCanvasCentre{kCanvas.width / 2, kCanvas.height / 2};
inline constexpr Size kDefaultWindowSize{1280, 720};

/// "Screen coordinates" are content units with the canvas's top left corner at 0, 0.
struct Metrics {
  static Metrics forWindow(Size pixels);

  Point toScreen(Point pixel) const { return pixel * (1 / pixelsPerUnit) + Point{full.left, full.top}; }
  Point toPixels(Point screen) const { return (screen - Point{full.left, full.top}) * pixelsPerUnit; }
  /// Whether the "@2x" pictures are used.
  bool dense() const;

  Size pixels;
  double pixelsPerUnit = 1;
  /// The whole window, which reaches beyond the canvas on two sides.
  Rect full;
  /// The part that no system inset covers. On a desktop that is all of it.
  Rect safe;
};

}  // namespace velmora::platform
