/// Puts bitmaps into the renderer's memory. Small ones share one page, because changing texture costs
/// more than drawing an icon does, above all where there is no graphics card.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/window/draw_list.h"
#include "platform/window/shelf_packer.h"

struct SDL_Renderer;

namespace velmora::platform {

/// Zones of the page. Texts and rings come and go, and would crowd out pictures that are dear to decode.
enum class Zone { Lasting, Passing };

/// What the texture cache asks of the memory that it fills.
class Uploader {
 public:
  Uploader() = default;
  Uploader(const Uploader&) = delete;
  Uploader& operator=(const Uploader&) = delete;
  virtual ~Uploader() = default;

  virtual Texture upload(Bitmap bitmap, Zone zone) = 0;
  /// A texture to draw into, or none when the renderer cannot blend what it draws there.
  virtual Texture target(Size pixels) = 0;
  /// What it takes of the renderer's memory besides the page.
  virtual std::size_t bytesOf(const Texture& texture) const = 0;

  virtual bool isIn(Zone zone, const Texture& texture) const = 0;
  /// Whether a small bitmap has found no room, and got a texture of its own.
  virtual bool overflowed(Zone zone) const = 0;
  /// The area of what has been put there, in pixels.
  virtual double filled(Zone zone) const = 0;
  /// Every texture in that zone must have been dropped.
  virtual void clear(Zone zone) = 0;
};

/// The renderer's memory, with one shared page.
class PageUploader final : public Uploader {
 public:
  /// `premultiplied` tells whether the renderer can blend colours that are multiplied by their alpha.
  PageUploader(SDL_Renderer& renderer, bool premultiplied);

  Texture upload(Bitmap bitmap, Zone zone) override;
  Texture target(Size pixels) override;
  std::size_t bytesOf(const Texture& texture) const override;
  bool isIn(Zone zone, const Texture& texture) const override;
  bool overflowed(Zone zone) const override { return rooms_[static_cast<std::size_t>(zone)].overflowed; }
  double filled(Zone zone) const override { return rooms_[static_cast<std::size_t>(zone)].packer.filled(); }
  void clear(Zone zone) override;

 private:
  struct Room {
    double top = 0;
    ShelfPacker packer;
    bool overflowed = false;
  };

  Room& roomOf(Zone zone) { return rooms_[static_cast<std::size_t>(zone)]; }
  std::optional<Texture> uploadToPage(const Bitmap& bitmap, Zone zone);
  std::shared_ptr<SDL_Texture> createTexture(Size pixels, int access) const;

  SDL_Renderer& renderer_;
  bool premultiplied_;
  std::shared_ptr<SDL_Texture> page_;
  std::array<Room, 2> rooms_;
};

/// Divides a channel by its alpha again, for a renderer that blends only the plain way.
inline std::uint8_t unmultiply(std::uint32_t channel, std::uint32_t alpha) {
  return static_cast<std::uint8_t>(alpha == 0 ? 0 : channel * 255 / alpha);
}

}  // namespace velmora::platform
