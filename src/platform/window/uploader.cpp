/*
 * Puts bitmaps into SDL textures, small ones together on one shared page and the rest each in a
 * texture of its own. The page is split into two zones, each with its own packer, so that one can
 * be cleared while the other stays. `upload` tries the page first and marks the zone as overflowed
 * when there is no room, which stays so until `clear`. Pixels come in premultiplied and are
 * converted first if the renderer cannot blend them that way.
 */
#include "platform/window/uploader.h"

#include <SDL.h>

#include <algorithm>

#include "platform/display/affine.h"

namespace velmora::platform {
namespace {

constexpr Size kPage{2048, 1024};
// The lasting zone takes the rows above this one, and the passing zone the 304 rows from here
// down.
constexpr double kPassingTop = 720;

Size sizeOf(const Bitmap& bitmap) {
  return {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
}

// With its rim of one pixel on each side, a bitmap of 160 rows just fits the packer's tallest
// shelf of 162. At that height the limit on pixels allows a width of 204.
bool isSmall(const Bitmap& bitmap) {
  constexpr int kTallest = 160;
  constexpr std::size_t kMostPixels = 32768;
  return bitmap.height <= kTallest && bitmap.pixels.size() <= kMostPixels;
}

bool isOpaque(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return pixel >> 24U == 0xFF; });
}

void straighten(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24U;
    const auto channel = [&](unsigned shift) { return unmultiply(pixel >> shift & 0xFFU, alpha) << shift; };
    pixel = alpha << 24U | channel(16) | channel(8) | channel(0);
  }
}

/// Repeats the edge pixels once all round, so that filtering never reaches a neighbour on the page.
Bitmap withRim(const Bitmap& bitmap) {
  Bitmap rimmed{bitmap.width + 2, bitmap.height + 2};
  for (int y = -1; y <= bitmap.height; ++y) {
    // Clamping makes row -1 repeat the first row and row `height` the last, so 3 by 2 pixels
    // become 5 by 4. The bitmap must not be empty, which `upload` sees to.
    const std::uint32_t* row = &bitmap.pixels[std::clamp(y, 0, bitmap.height - 1) * bitmap.width];
    rimmed.pixels.push_back(row[0]);
    rimmed.pixels.insert(rimmed.pixels.end(), row, row + bitmap.width);
    rimmed.pixels.push_back(row[bitmap.width - 1]);
  }
  return rimmed;
}

void write(SDL_Texture& texture, const Bitmap& bitmap, Point corner) {
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), bitmap.width, bitmap.height};
  SDL_UpdateTexture(&texture, &area, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
}

}  // namespace

PageUploader::PageUploader(SDL_Renderer& renderer, bool premultiplied)
    : renderer_(renderer),
      premultiplied_(premultiplied),
      page_(createTexture(kPage, SDL_TEXTUREACCESS_STATIC)),
      rooms_{Room{0, ShelfPacker({kPage.width, kPassingTop})},
             Room{kPassingTop, ShelfPacker({kPage.width, kPage.height - kPassingTop})}} {}

Texture PageUploader::upload(Bitmap bitmap, Zone zone) {
  if (bitmap.pixels.empty() || std::ssize(bitmap.pixels) != std::ptrdiff_t{bitmap.width} * bitmap.height)
    return {};
  if (!premultiplied_) straighten(bitmap);
  if (page_ && isSmall(bitmap)) {
    // A zone without room is no failure: the bitmap falls through to a texture of its own.
    if (auto texture = uploadToPage(bitmap, zone)) return *texture;
    roomOf(zone).overflowed = true;
  }
  const auto handle = createTexture(sizeOf(bitmap), SDL_TEXTUREACCESS_STATIC);
  if (handle) write(*handle, bitmap, {});
  return {.handle = handle, .pixels = sizeOf(bitmap), .opaque = isOpaque(bitmap)};
}

std::optional<Texture> PageUploader::uploadToPage(const Bitmap& bitmap, Zone zone) {
  const Bitmap rimmed = withRim(bitmap);
  auto room = roomOf(zone).packer.place(sizeOf(rimmed));
  if (!room) return std::nullopt;
  // The packer counts from the top of its zone, so its answer is moved down to the zone's place on
  // the page.
  room->top += roomOf(zone).top;
  write(*page_, rimmed, {room->left, room->top});
  const Affine toTexels = Affine::scaling(1 / kPage.width, 1 / kPage.height);
  // The texels leave out the rim, and are fractions of the page: a left edge at pixel 512 becomes
  // 512 / 2048 = 0.25.
  return Texture{.handle = page_, .texels = toTexels.apply(grow(*room, -1)), .pixels = sizeOf(bitmap)};
}

Texture PageUploader::target(Size pixels) {
  // Without blend modes for colours already multiplied by their alpha, what is drawn there would not add up.
  if (!premultiplied_) return {};
  return {.handle = createTexture(pixels, SDL_TEXTUREACCESS_TARGET), .pixels = pixels};
}

std::size_t PageUploader::bytesOf(const Texture& texture) const {
  // The page is shared and stays whatever is dropped, so textures on it count as nothing.
  if (!texture.handle || texture.handle == page_) return 0;
  return static_cast<std::size_t>(texture.pixels.width * texture.pixels.height) * sizeof(std::uint32_t);
}

bool PageUploader::isIn(Zone zone, const Texture& texture) const {
  // The zone is read back from the texture's top edge, turned from a fraction into page rows
  // again.
  return texture.handle == page_ &&
         (texture.texels.top * kPage.height < kPassingTop) == (zone == Zone::Lasting);
}

// Only the packer forgets; the pixels stay until written over. Textures still pointing into the
// zone must be dropped along with this call, or they would show later uploads.
void PageUploader::clear(Zone zone) {
  roomOf(zone).packer.clear();
  roomOf(zone).overflowed = false;
}

std::shared_ptr<SDL_Texture> PageUploader::createTexture(Size pixels, int access) const {
  SDL_Texture* texture = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, access,
                                           static_cast<int>(pixels.width), static_cast<int>(pixels.height));
  if (!texture) return nullptr;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The last holder destroys the texture, so the page outlives every texture that shares its
  // handle.
  return {texture, SDL_DestroyTexture};
}

}  // namespace velmora::platform
