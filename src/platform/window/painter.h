/// Walks the display tree once and turns what shows of it into a draw list.
#pragma once

#include <functional>

#include "platform/display/backstage.h"
#include "platform/display/element.h"
#include "platform/window/draw_list.h"
#include "platform/window/meshes.h"
#include "platform/window/textures.h"

namespace velmora::platform {

/// A group of lower resolution is drawn first, into a target of its own.
struct Offscreen {
  DrawList list;
  /// The textures' own, which they keep at least until the next frame is aged.
  const Texture* target = nullptr;
};

/// Hands out an offscreen target of that many pixels, for this frame.
using Offscreens = std::function<Offscreen&(Size pixels)>;

class Painter {
 public:
  /// Without offscreen targets, groups of lower resolution are drawn at the full one.
  Painter(Backstage& backstage, Textures& textures, DrawList& list, Offscreens offscreens = {})
      : backstage_(backstage),
        textures_(textures),
        list_(list),
        offscreens_(std::move(offscreens)),
        now_(backstage.loop.now()) {}

  /// The area of the screen is put at the top left corner of the target.
  void paint(Element& top, Rect area);
  /// Whether something was painted that changes with time alone (particles, a sprite or a wobble):
  /// nothing, zero when the next frame should show it, or else the shortest pace of what moves.
  std::optional<Millis> motion() const { return motion_; }

 private:
  /// What a node inherits.
  struct Context {
    Affine toPixels;
    double alpha = 1;
    Rect clip;
  };

  void visit(Element& element, const Context& outer);
  void sawMotionOf(const Element& element);
  void draw(Element& element, const GroupContent& group, Context context);
  void drawOffscreen(const GroupContent& group, const Context& context);
  void draw(Element& element, const ImageContent& image, const Context& context);
  void draw(Element& element, const ShapeContent& shape, const Context& context);
  void draw(Element& element, const TextContent& text, const Context& context);
  void draw(Element& element, const EmitterContent& emitter, const Context& context);
  void fillShape(Element& element, const ShapeContent& shape, const Context& context);
  bool drawFromRing(const Element& element, const Outline& outline, std::optional<double> rimWidth, Ink ink,
                    const Context& context);
  void fillPlainly(const Element& element, const Outline& outline, const Context& context);

  /// Null while the picture is not made yet.
  const Texture* textureFor(const std::shared_ptr<const PictureSource>& picture, Rect region, Size shown,
                            const Context& context);
  template <class Mesh>
  void expose(const Element& element, const Texture& texture, bool solid, const Context& context,
              const Mesh& mesh);

  Backstage& backstage_;
  Textures& textures_;
  DrawList& list_;
  Offscreens offscreens_;
  /// The target's size in pixels.
  Size target_;
  Millis now_;
  std::optional<Millis> motion_;
};

}  // namespace velmora::platform
