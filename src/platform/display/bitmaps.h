/// Reading, writing and reworking pixels in memory.
#pragma once

#include <optional>

#include "base/files.h"
#include "platform/display/paint.h"
#include "platform/display/picture_library.h"

namespace velmora::platform {

enum class PictureFormat { Png, Jpeg };

std::optional<Bitmap> loadBitmap(const Path& file);
/// From the content of a PNG or JPEG file.
std::optional<Bitmap> decodeBitmap(const std::string& bytes);
/// The picture with its backdrop and mask baked in, from the "@2x" files where wanted and present.
std::optional<Bitmap> loadBitmap(const PictureSource& source, bool dense);
/// As an opaque picture.
bool saveBitmap(const Bitmap& bitmap, PictureFormat format, const Path& file);

/// The region is in pixels, and is held within the bitmap.
Bitmap crop(const Bitmap& bitmap, Rect region);
/// Half as wide and high, each pixel the mean of four.
Bitmap halve(const Bitmap& bitmap);

}  // namespace velmora::platform
