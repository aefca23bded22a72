/// Turns pictures and texts into textures when they are first drawn, and frees them when unused.
#pragma once

#include <compare>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/picture_library.h"
#include "platform/display/typesetter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velmora::platform {

struct Texture {
  /// Null when there is nothing to draw.
  std::shared_ptr<SDL_Texture> handle;
  Size pixels;
  /// See `TextBitmap::offset`.
  Point offset;
  bool opaque = false;
};

class Textures {
 public:
  /// `premultiplied` tells whether the renderer can blend colours that are multiplied by their alpha.
  Textures(SDL_Renderer& renderer, bool premultiplied) : renderer_(renderer), premultiplied_(premultiplied) {}

  /// Level 0 is the plain file, -1 its "@2x" twin, and each level above 0 halves the one before. A
  /// frame gets a texture of its own, so that its neighbours never bleed into it.
  const Texture& picture(const std::shared_ptr<const PictureSource>& source, Rect region, int level);
  const Texture& text(Typesetter& typesetter, const std::shared_ptr<const TextBlock>& block, double pixelsPerUnit);
  const Texture& bitmap(const std::shared_ptr<const Bitmap>& bitmap);

  /// To be called before each frame. Frees what no node has any more or has long not been drawn.
  void age(Millis now);

 private:
  struct Key {
    auto operator<=>(const Key&) const = default;

    const void* owner = nullptr;
    double detail = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
  };

  template <class Value>
  struct Entry {
    std::weak_ptr<const void> owner;
    Millis lastUse{0};
    Value value;
  };

  template <class Value, class Owner, class Make>
  const Value& fetch(std::map<Key, Entry<Value>>& cache, const std::shared_ptr<Owner>& owner, Key key, const Make& make);
  std::optional<Bitmap> cut(const std::shared_ptr<const PictureSource>& source, Rect region, bool dense);
  Texture upload(Bitmap bitmap, Point offset = {}) const;

  SDL_Renderer& renderer_;
  bool premultiplied_;
  Millis now_{0};
  std::map<Key, Entry<Texture>> textures_;
  /// Decoded sheets, kept for a moment since more of their frames usually follow.
  std::map<Key, Entry<std::optional<Bitmap>>> sheets_;
};

/// Divides a channel by its alpha again, for a renderer that blends only the plain way.
inline std::uint8_t unmultiply(std::uint32_t channel, std::uint32_t alpha) {
  return static_cast<std::uint8_t>(alpha == 0 ? 0 : channel * 255 / alpha);
}

}  // namespace velmora::platform
