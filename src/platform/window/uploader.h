/// Puts bitmaps into the renderer's memory. Small ones share one page, because changing texture costs
/// more than drawing an icon does, above all where there is no graphics card.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/window/draw_list.h"
#include "platform/window/shelf_packer.h"

struct SDL_Renderer;

namespace velmora::platform {

class Uploader {
 public:
  /// `premultiplied` tells whether the renderer can blend colours that are multiplied by their alpha.
  Uploader(SDL_Renderer& renderer, bool premultiplied);

  Texture upload(Bitmap bitmap);

  bool isOnPage(const Texture& texture) const { return texture.handle == page_; }
  /// Whether a small bitmap has found no room, and got a texture of its own.
  bool pageOverflowed() const { return overflowed_; }
  /// Every texture on the page must have been dropped.
  void clearPage();

 private:
  std::optional<Texture> uploadToPage(const Bitmap& bitmap);
  std::shared_ptr<SDL_Texture> createTexture(Size pixels) const;

  SDL_Renderer& renderer_;
  bool premultiplied_;
  std::shared_ptr<SDL_Texture> page_;
  ShelfPacker packer_;
  bool overflowed_ = false;
};

/// Divides a channel by its alpha again, for a renderer that blends only the plain way.
inline std::uint8_t unmultiply(std::uint32_t channel, std::uint32_t alpha) {
  return static_cast<std::uint8_t>(alpha == 0 ? 0 : channel * 255 / alpha);
}

}  // namespace velmora::platform
