#include "platform/window/textures.h"

#include <SDL.h>

#include <algorithm>

#include "platform/display/bitmaps.h"

namespace velmora::platform {
namespace {

constexpr Millis kTextureIdleLimit = 30s;
constexpr Millis kSheetIdleLimit = 3s;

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

}  // namespace

template <class Value, class Owner, class Make>
const Value& Textures::fetch(std::map<Key, Entry<Value>>& cache, const std::shared_ptr<Owner>& owner, Key key,
                             const Make& make) {
  key.owner = owner.get();
  Entry<Value>& entry = cache[key];
  if (entry.owner.expired()) entry = {.owner = owner, .value = make()};
  entry.lastUse = now_;
  return entry.value;
}

const Texture& Textures::picture(const std::shared_ptr<const PictureSource>& source, Rect region, int level) {
  const Key key{.detail = static_cast<double>(level),
                .left = region.left,
                .top = region.top,
                .width = region.width,
                .height = region.height};
  return fetch(textures_, source, key, [&] {
    auto bitmap = cut(source, region, level < 0);
    if (!bitmap) return Texture();
    for (int i = 0; i < level; ++i) bitmap = halve(*bitmap);
    return upload(std::move(*bitmap));
  });
}

std::optional<Bitmap> Textures::cut(const std::shared_ptr<const PictureSource>& source, Rect region, bool dense) {
  const auto load = [&] { return loadBitmap(*source, dense); };
  if (region.size() == source->size) return load();
  const auto& sheet = fetch(sheets_, source, {.detail = dense ? 2.0 : 1.0}, load);
  if (!sheet) return std::nullopt;
  const double density = sheet->width / source->size.width;
  return crop(*sheet, Rect::centredOn(region.centre() * density, region.size() * density));
}

const Texture& Textures::text(Typesetter& typesetter, const std::shared_ptr<const TextBlock>& block,
                              double pixelsPerUnit) {
  return fetch(textures_, block, {.detail = pixelsPerUnit}, [&] {
    TextBitmap text = typesetter.rasterise(*block, pixelsPerUnit);
    return upload(std::move(text.bitmap), text.offset);
  });
}

const Texture& Textures::bitmap(const std::shared_ptr<const Bitmap>& bitmap) {
  return fetch(textures_, bitmap, {}, [&] { return upload(*bitmap); });
}

void Textures::age(Millis now) {
  // Idleness is counted up to the last frame: a screen that stood still has not stopped using its own.
  const auto staleAfter = [this](Millis limit) {
    return [this, limit](const auto& item) { return item.second.owner.expired() || now_ - item.second.lastUse > limit; };
  };
  std::erase_if(textures_, staleAfter(kTextureIdleLimit));
  std::erase_if(sheets_, staleAfter(kSheetIdleLimit));
  now_ = now;
}

Texture Textures::upload(Bitmap bitmap, Point offset) const {
  if (bitmap.pixels.empty() || std::ssize(bitmap.pixels) != std::ptrdiff_t{bitmap.width} * bitmap.height) return {};
  SDL_Texture* handle =
      SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!handle) return {};
  if (!premultiplied_) straighten(bitmap);
  SDL_UpdateTexture(handle, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return {.handle = {handle, SDL_DestroyTexture},
          .pixels = {static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)},
          .offset = offset,
          .opaque = isOpaque(bitmap)};
}

}  // namespace velmora::platform
