/// The kinds of node. A group makes them, each on top of its earlier children and at its origin.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/node.h"

namespace velmora::platform {

/// A picture, a frame of a sheet, a sprite, a nine-slice or the caller's own pixels.
class Image : public Handle<Image> {
 public:
  using Handle::Handle;

  int frame() const;
  /// Shows another frame of the sheet at the same size, and stops a sequence.
  Image setFrame(int frame) const;
  /// Shows another picture at the same size.
  Image setPicture(const Picture& picture) const;
  Image setBitmap(Bitmap bitmap) const;
  /// Makes the image a sprite that runs through frames of its sheet.
  Image play(Sequence sequence) const;
  /// Makes the image a nine-slice: a rim of `border` pixels of the plain file keeps its thickness,
  /// times `scale`, however the image is sized.
  Image setBorder(double border, double scale = 1, Middle middle = Middle::Filled) const;
};

/// A rectangle, rounded or not, or a circle.
class Shape : public Handle<Shape> {
 public:
  using Handle::Handle;

  Shape setFill(const ImageFill& fill) const;
  /// Of a tiled fill, in tiles.
  Point fillOffset() const;
};

/// Plain text, never markup. It is laid out only when it has changed and its size is needed.
class Text : public Handle<Text> {
 public:
  using Handle::Handle;

  std::string text() const;
  Text setText(std::string text) const;
  TextStyle style() const;
  Text setStyle(TextStyle style) const;
  Text setFontSize(double size) const;

  /// The caret before the byte, as a rectangle of no width, measured from the text's top left corner.
  Rect caretAt(std::size_t byteIndex) const;
  /// The caret position nearest to a point measured from the text's top left corner.
  std::size_t indexAt(Point point) const;
  /// The caret position one whole character (with its marks) before or after this one.
  std::size_t previousIndex(std::size_t byteIndex) const;
  std::size_t nextIndex(std::size_t byteIndex) const;
  /// How many characters no installed font can draw.
  int missingGlyphs() const;
  /// The box round the glyphs themselves, which may reach beyond the node's box, in the parent's
  /// coordinates like `bounds`; on the screen like `screenBounds`. Empty for a text that draws nothing.
  Rect inkBounds() const;
  Rect screenInk() const;
  /// How tall a digit comes out in the face and at the size that set the text, before any scale: what
  /// sizes compare by across faces.
  double digitHeight() const;
  /// The text of each line, as it wraps.
  std::vector<std::string> lines() const;
  /// Whether a word, or what a no-break space or a word joiner holds together, is too wide for the box
  /// and is broken within.
  bool breaksAPiece() const;
  /// Where its letters leave ink, from its top left corner: marks above and below reach past its box.
  Rect ink() const;
  /// From its top edge to its first line's baseline.
  double baseline() const;
  /// The family of the font that draws the character at the byte.
  std::string faceAt(std::size_t byteIndex) const;
};

class Group : public Handle<Group> {
 public:
  using Handle::Handle;

  Group group() const;
  /// At the size of the plain file.
  Image image(const Picture& picture) const;
  Image image(const Picture& picture, Size size) const;
  /// At the size of the frame.
  Image image(const Sheet& sheet, int frame) const;
  Image image(Bitmap bitmap, Size size) const;
  Shape rect(Size size, const ShapeStyle& style = {}) const;
  /// Placed to cover the area.
  Shape rectAt(Rect area, const ShapeStyle& style = {}) const;
  Shape circle(double radius, const ShapeStyle& style = {}) const;
  Text text(std::string text, TextStyle style = {}) const;
  /// Particles as a JSON file describes them (see particles.h).
  Node emitter(const std::string& file) const;

  /// Moves a node here, on top. Its position keeps its numbers.
  void insert(const NodeHandle& node) const;
  /// Moves a node here, on top, leaving it where it is on the screen.
  void insertInPlace(const NodeHandle& node) const;
  /// Back to front.
  std::vector<Node> children() const;
  std::size_t childCount() const;
  /// Removes every child.
  void clear() const;
  /// The topmost descendant of that name, or an empty handle.
  Node find(std::string_view name) const;

  /// Puts the centre of the children's bounds at the group's position.
  Group centred() const { return setAnchor(0.5, 0.5); }
  /// Nothing is drawn or touched outside this rectangle of the group's own coordinates.
  Group setClip(std::optional<Rect> clip) const;
  /// Draws the children into a picture of this share of the window's resolution, from 0 to 1, and
  /// stretches it over the window: for soft layers that fill the screen, which cost the most to draw.
  Group setResolution(double share) const;
  /// Sees every event of a touch that a descendant has, first. By returning true it takes the touch:
  /// the descendant gets `Cancelled`, no tap follows, and the rest goes to the group's `onTouch`.
  Group interceptTouch(TouchListener listener) const;
};

/// The node as its own kind; an empty handle when it is of another.
Group asGroup(const NodeHandle& node);
Image asImage(const NodeHandle& node);
Shape asShape(const NodeHandle& node);
Text asText(const NodeHandle& node);

}  // namespace velmora::platform
