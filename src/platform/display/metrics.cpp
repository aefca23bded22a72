/*
 * Fits the canvas into a window and finds how far the window reaches beyond it.
 */
#include "platform/display/metrics.h"

#include <algorithm>

namespace velmora::platform {

Metrics Metrics::forWindow(Size pixels) {
  // Keeps a window of no size from causing a division by 0.
  pixels = {std::max(1.0, pixels.width), std::max(1.0, pixels.height)};
  // At 1280 by 720 the height decides: 720 / 742 is about 0.97, so full is about 1319 by 742.
  const double scale = std::min(pixels.width / kCanvas.width, pixels.height / kCanvas.height);
  const Rect full = Rect::centredOn(kCanvasCentre, pixels * (1 / scale));
  return {.pixels = pixels, .pixelsPerUnit = scale, .full = full, .safe = full};
}

bool Metrics::dense() const {
  constexpr double kDensePixelsPerUnit = 1.3;
  return pixelsPerUnit >= kDensePixelsPerUnit;
}

}  // namespace velmora::platform
