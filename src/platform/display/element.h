/// The nodes themselves, behind their handles. Only the platform layer and its tools look in here.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/signal.h"
#include "platform/display/affine.h"
#include "platform/display/events.h"
#include "platform/display/particles.h"
#include "platform/display/picture_library.h"
#include "platform/display/transition.h"
#include "platform/display/typesetter.h"

namespace velmora::platform {

class Stage;
struct Element;

struct GroupContent {
  std::vector<std::shared_ptr<Element>> children;
  std::optional<Rect> clip;
  /// See `Group::setResolution`.
  double resolution = 1;
};

struct ImageContent {
  int frameAt(Millis now) const;
  /// The part of the picture that shows; nothing when there is no such picture or frame.
  std::optional<Rect> regionAt(Millis now) const;

  std::shared_ptr<const PictureSource> picture;
  std::shared_ptr<const Bitmap> bitmap;
  /// Empty for a whole picture.
  std::vector<Rect> frames;
  int frame = 1;
  Sequence sequence;
  Millis sequenceStart{0};
  double border = 0;
  double borderScale = 1;
  Middle middle = Middle::Filled;
};

struct ShapeContent {
  bool round = false;
  double cornerRadius = 0;
  Color stroke;
  double strokeWidth = 0;
  std::optional<ImageFill> fill;
  std::shared_ptr<const PictureSource> picture;
  Point fillOffset;
};

struct TextContent {
  std::string text;
  TextStyle style;
  /// Null until it is needed.
  std::shared_ptr<const TextBlock> block;
};

struct EmitterContent {
  ParticleEffect effect;
  std::shared_ptr<const PictureSource> picture;
};

using Content = std::variant<GroupContent, ImageContent, ShapeContent, TextContent, EmitterContent>;

/// Whatever calls out of a node, or is kept by it. Most nodes have none.
struct Hooks {
  explicit Hooks(EventLoop& loop) : timers(loop) {}

  TouchListener touch;
  TouchListener intercept;
  Callback tap;
  WheelListener wheel;
  KeyboardListener keyboard;
  std::vector<Callback> removed;
  std::vector<std::any> attachments;
  Subscriptions subscriptions;
  Timers timers;
};

/// Where a node lies, which for a group depends on everything inside it.
struct Placement {
  Affine toParent;
  /// In its own coordinates.
  Rect box;
  /// In its parent's.
  Rect bounds;
  /// A group with nothing in it adds nothing to its parent's bounds.
  bool hollow = false;
};

struct Element : std::enable_shared_from_this<Element> {
  enum class Farewell { Told, Silent };

  template <class Kind>
  Kind* as() {
    return std::get_if<Kind>(&content);
  }
  bool isDrawn() const { return visible && alpha > 0; }
  bool takesInput() const { return hitArea || isDrawn(); }

  const Placement& placement();
  Affine toScreen();
  /// Of a text; null when it was removed before it was measured.
  const std::shared_ptr<const TextBlock>& textBlock();

  /// The rest is for living nodes only.
  Hooks& ensureHooks();
  /// A change shows in the next frame, or else in one at most `wait` after the last.
  void redraw(Millis wait = Millis{0}) const;
  /// To be called after any change of position, size or shape.
  void reshape(Millis wait = Millis{0});
  void adopt(std::shared_ptr<Element> child, bool onTop = true);
  void remove(Farewell farewell);

  /// Null once the node is removed.
  Stage* stage = nullptr;
  Element* parent = nullptr;
  bool visible = true;
  bool hitArea = false;
  Part part = Part::Plain;
  double alpha = 1;
  std::optional<Placement> knownPlacement;

  Point position;
  std::optional<Point> anchor;
  Point scale{1, 1};
  double rotation = 0;
  /// Groups and texts work theirs out.
  Size size;
  Color color = kWhite;
  Blend blend = Blend::Normal;
  double exposure = 0;
  /// How long the motion that time alone brings (particles, a wobbling fill, a sprite) may wait to be
  /// shown; zero for every frame.
  Millis pace{0};

  std::string name;
  Content content;
  std::vector<Transition> animations;
  std::unique_ptr<Hooks> hooks;
};

/// The element unless it is null or removed.
inline Element* living(const std::shared_ptr<Element>& element) {
  return element && element->stage ? element.get() : nullptr;
}

}  // namespace velmora::platform
