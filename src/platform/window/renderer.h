/// Draws a stage into a window, or into memory.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/display/backstage.h"
#include "platform/display/owned.h"
#include "platform/window/draw_list.h"
#include "platform/window/textures.h"

namespace velmora::platform {

class Renderer {
 public:
  Renderer(SDL_Window& window, Backstage& backstage, bool vsync);

  /// Makes the next frame's triangles. True when some of it moves with time alone.
  bool prepare();
  /// Shows the prepared frame.
  void present();
  void finish();
  std::optional<Bitmap> capture(Element& top, Rect area);

  Size outputSize() const;
  std::string name() const;

 private:
  bool prepare(Element& top, Rect area);
  void submit();
  void apply(const Material& material);
  SDL_BlendMode blendModeOf(const Material& material) const;

  Backstage& backstage_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  bool premultiplied_;
  Textures textures_;
  DrawList list_;
};

}  // namespace velmora::platform
