/// Lets Cairo work on a bitmap. For the platform layer's own source files.
#pragma once

#include <cairo.h>

#include "platform/display/owned.h"
#include "platform/display/paint.h"

namespace velmora::platform {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// A surface that draws from and into the bitmap's own pixels.
inline CairoSurface surfaceOver(Bitmap& bitmap) {
  auto* bytes = reinterpret_cast<unsigned char*>(bitmap.pixels.data());
  const int stride = bitmap.width * static_cast<int>(sizeof(std::uint32_t));
  return CairoSurface(
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, stride));
}

}  // namespace velmora::platform
