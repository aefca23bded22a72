/// Draws a stage into a window, or into memory.
#pragma once

#include <SDL.h>

#include <deque>
#include <optional>
#include <string>

#include "platform/display/backstage.h"
#include "platform/display/owned.h"
#include "platform/window/draw_list.h"
#include "platform/window/painter.h"
#include "platform/window/textures.h"

namespace velmora::platform {

class Renderer {
 public:
  Renderer(SDL_Window& window, Backstage& backstage, bool vsync);

  /// Makes the next frame's triangles. Says what of it moves with time alone, as `Painter::motion`.
  std::optional<Millis> prepare();
  /// Shows the prepared frame.
  void present();
  void finish();
  std::optional<Bitmap> capture(Element& top, Rect area);

  Size outputSize() const;
  std::string name() const;
  /// What the textures' budget counts.
  std::size_t textureBytes() const { return textures_.bytesHeld(); }

 private:
  std::optional<Millis> prepare(Element& top, Rect area);
  Offscreen& offscreen(Size pixels);
  void submit();
  void submit(DrawList& list);
  void apply(const Material& material);
  SDL_BlendMode blendModeOf(const Material& material) const;

  Backstage& backstage_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  bool premultiplied_;
  PageUploader uploader_;
  /// The only holder of textures, render targets among them: the budget alone decides how long each lives.
  Textures textures_;
  DrawList list_;
  /// The first `offscreensUsed_` belong to this frame.
  std::deque<Offscreen> offscreens_;
  std::size_t offscreensUsed_ = 0;
};

}  // namespace velmora::platform
