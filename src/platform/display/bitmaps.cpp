/*
 * Turns PNG and JPEG bytes into bitmaps of 32-bit ARGB pixels with premultiplied alpha, the form
 * that Cairo composites, and writes bitmaps back to files. Loading reads the size first, picks a
 * decoder by signature, and then bakes a backdrop and a mask into the picture's own pixels. A
 * picture that cannot be read comes back as an empty optional, while a backdrop or mask that
 * cannot be read is passed over. Cropping and halving work on the pixel array directly.
 */
#include "platform/display/bitmaps.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>

#include "platform/display/cairo_surface.h"

namespace velmora::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Stream = Owned<SDL_RWops, SDL_FreeRW>;

constexpr int kPixelBytes = sizeof(std::uint32_t);
constexpr int kJpegQuality = 90;

Bitmap blankBitmap(int width, int height) {
  // The pixels start as zero, which is transparent black. The cast comes first so that the product
  // is not computed in int.
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

void premultiply(Bitmap& bitmap) {
  const int pitch = bitmap.width * kPixelBytes;
  SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch,
                       SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), pitch);
}

std::optional<Bitmap> loadBestBitmap(const Path& file, bool dense) {
  if (file.empty()) return std::nullopt;
  if (dense) {
    const Path twin = file.parent_path() / (file.stem().string() + "@2x" + file.extension().string());
    if (auto bitmap = loadBitmap(twin)) return bitmap;
  }
  return loadBitmap(file);
}

/// Stretches the layer over the bitmap.
void composite(Bitmap& bitmap, Bitmap layer, cairo_operator_t operation) {
  // Both surfaces work on the pixels of the bitmaps themselves, so the layer, held by value, has
  // to outlive them.
  const CairoSurface target = surfaceOver(bitmap);
  const CairoSurface source = surfaceOver(layer);
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(target.get()));
  cairo_scale(cairo.get(), static_cast<double>(bitmap.width) / layer.width,
              static_cast<double>(bitmap.height) / layer.height);
  cairo_set_source_surface(cairo.get(), source.get(), 0, 0);
  // Smoothing at the border would otherwise mix in the transparency outside the layer and leave a
  // faint edge. It applies to the current source, so it has to follow the call that sets one.
  cairo_pattern_set_extend(cairo_get_source(cairo.get()), CAIRO_EXTEND_PAD);
  cairo_set_operator(cairo.get(), operation);
  cairo_paint(cairo.get());
}

void layOnBackdrop(Bitmap& picture, Bitmap backdrop) {
  // Overlay is hard light with the two layers swapped, which lets the picture keep its own size.
  composite(picture, std::move(backdrop), CAIRO_OPERATOR_HARD_LIGHT);
}

void applyMask(Bitmap& picture, Bitmap mask) {
  // The mask is grey, so any one channel can serve as its alpha.
  for (std::uint32_t& pixel : mask.pixels) pixel <<= 24U;
  // The shift moves blue, the lowest byte, into alpha and clears the rest: 0xFF808080 becomes
  // 0x80000000. The operator then scales all four channels of the picture by that alpha, so it
  // stays premultiplied.
  composite(picture, std::move(mask), CAIRO_OPERATOR_DEST_IN);
}

std::uint32_t meanOf(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // Two channels at a time, with room between them for the carries.
  constexpr std::uint32_t kEveryOther = 0x00FF00FF;
  // Adds two to each sum, so that dropping two bits rounds to the nearest: 1, 2, 2 and 2 sum to 7,
  // and 9 >> 2 gives 2. The largest sum, 4 * 255 + 2 = 1022, needs ten bits of the sixteen that
  // each channel has here. The mask after the shift clears what slides down from the channel
  // above.
  constexpr std::uint32_t kRounding = 0x00020002;
  const std::uint32_t low = (a & kEveryOther) + (b & kEveryOther) + (c & kEveryOther) + (d & kEveryOther);
  const std::uint32_t high =
      (a >> 8U & kEveryOther) + (b >> 8U & kEveryOther) + (c >> 8U & kEveryOther) + (d >> 8U & kEveryOther);
  return ((low + kRounding) >> 2U & kEveryOther) | ((high + kRounding) >> 2U & kEveryOther) << 8U;
}

/// Straight into the bitmap: by way of a surface, a large sheet would be held twice over on the way.
std::optional<Bitmap> decodePng(const std::string& bytes) {
  // libpng names the order of bytes in memory, while the bitmap holds whole numbers. On a
  // little-endian machine the number 0xAARRGGBB lies there as B, G, R, A.
  constexpr auto kArgb = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return std::nullopt;
  // Has to be read before the format is overwritten with the one wanted, which always has alpha.
  const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
  image.format = kArgb;
  Bitmap bitmap = blankBitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  const int pitch = bitmap.width * kPixelBytes;
  if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), pitch, nullptr) == 0) return std::nullopt;
  if (!opaque) premultiply(bitmap);
  return bitmap;
}

/// Only as a JPEG: guessing its kind, the image library would hand a file that merely starts like one to
/// readers of many other kinds, which a downloaded picture has no business reaching.
std::optional<Bitmap> decodeJpeg(const std::string& bytes) {
  const Owned<SDL_RWops, SDL_RWclose> in(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!in) return std::nullopt;
  const Surface surface(IMG_LoadJPG_RW(in.get()));
  if (!surface) return std::nullopt;
  Bitmap bitmap = blankBitmap(surface->w, surface->h);
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                        SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * kPixelBytes) != 0)
    return std::nullopt;
  if (surface->format->format != SDL_PIXELFORMAT_RGB24) premultiply(bitmap);
  return bitmap;
}

std::string& textOf(SDL_RWops* stream) {
  return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

/// A stream that appends all that is written to it to the text.
Stream streamInto(std::string& bytes) {
  Stream stream(SDL_AllocRW());
  if (!stream) return stream;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* /*context*/) -> Sint64 { return -1; };
  // The encoders only ask where they are.
  stream->seek = [](SDL_RWops* context, Sint64 offset, int whence) -> Sint64 {
    // The text only grows at its end, so the current place and the end are the same: its length.
    // Any real move is refused.
    if (offset != 0 || whence == RW_SEEK_SET) return -1;
    return static_cast<Sint64>(textOf(context).size());
  };
  stream->read = [](SDL_RWops* /*context*/, void* /*data*/, size_t /*size*/, size_t /*count*/) -> size_t {
    return 0;
  };
  stream->write = [](SDL_RWops* context, const void* data, size_t size, size_t count) -> size_t {
    textOf(context).append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  stream->close = [](SDL_RWops* /*context*/) { return 0; };
  return stream;
}

std::optional<std::string> encode(SDL_Surface* surface, PictureFormat format) {
  std::string bytes;
  // The stream keeps a pointer to the text, so the text is declared first and outlives it. The
  // zero passed to the encoders leaves the stream for its owner here to free.
  const Stream stream = streamInto(bytes);
  if (!stream) return std::nullopt;
  const int failed = format == PictureFormat::Png ? IMG_SavePNG_RW(surface, stream.get(), 0)
                                                  : IMG_SaveJPG_RW(surface, stream.get(), 0, kJpegQuality);
  if (failed != 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<Bitmap> loadBitmap(const Path& file) {
  return decodeBitmap(readFile(file).value_or(""));
}

std::optional<Bitmap> decodeBitmap(const std::string& bytes) {
  std::istringstream in(bytes);
  if (!readPictureSize(in)) return std::nullopt;
  return bytes.starts_with(kPngSignature) ? decodePng(bytes) : decodeJpeg(bytes);
}

std::optional<Bitmap> loadBitmap(const PictureSource& source, bool dense) {
  auto picture = loadBestBitmap(source.file, dense);
  if (!picture) return std::nullopt;
  if (auto backdrop = loadBestBitmap(source.backdrop, dense)) layOnBackdrop(*picture, std::move(*backdrop));
  // The mask comes last, so that it cuts the finished blend. The other way round, the backdrop
  // would show again where the mask had cleared the picture.
  if (auto mask = loadBestBitmap(source.mask, dense)) applyMask(*picture, std::move(*mask));
  return picture;
}

bool saveBitmap(const Bitmap& bitmap, PictureFormat format, const Path& file) {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 0, SDL_PIXELFORMAT_RGB24));
  if (!surface) return false;
  // Rows of the surface may be padded, so its own pitch is used: five pixels take 15 bytes, but
  // SDL rounds the row up to 16.
  SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                    bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch);
  // Written whole or not at all, so that a full disk leaves the last good picture as it was.
  const auto bytes = encode(surface.get(), format);
  return bytes && writeFile(file, *bytes);
}

// The corner is held first, and the size is then limited to what remains beyond it. In a bitmap
// 100 wide, a left of 90.4 and a width of 20 give columns 90 to 99. At least one pixel always
// results, which needs a bitmap that has one. A region that starts at -10 is moved to 0 and keeps
// its width.
Bitmap crop(const Bitmap& bitmap, Rect region) {
  const auto within = [](double value, int low, int high) {
    return std::clamp(static_cast<int>(std::lround(value)), low, high);
  };
  const int left = within(region.left, 0, bitmap.width - 1);
  const int top = within(region.top, 0, bitmap.height - 1);
  Bitmap part = blankBitmap(within(region.width, 1, bitmap.width - left),
                            within(region.height, 1, bitmap.height - top));
  for (int y = 0; y < part.height; ++y) {
    std::copy_n(&bitmap.pixels[(top + y) * bitmap.width + left], part.width, &part.pixels[y * part.width]);
  }
  return part;
}

Bitmap halve(const Bitmap& bitmap) {
  // Odd sizes round up: five columns give three, the last of them averaged with itself. The loops
  // below yield just as many pixels, so one running pointer fills the result.
  Bitmap half = blankBitmap((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  std::uint32_t* out = half.pixels.data();
  for (int y = 0; y < bitmap.height; y += 2) {
    const std::uint32_t* upper = &bitmap.pixels[y * bitmap.width];
    const std::uint32_t* lower = y + 1 < bitmap.height ? upper + bitmap.width : upper;
    for (int x = 0; x < bitmap.width; x += 2) {
      const int next = x + 1 < bitmap.width ? x + 1 : x;
      *out++ = meanOf(upper[x], upper[next], lower[x], lower[next]);
    }
  }
  return half;
}

}  // namespace velmora::platform
