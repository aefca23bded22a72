/*
 * Gives images, shapes and texts their own queries and setters on top of the shared handle.
 * Queries of stored content go through read, which also serves removed nodes, while setters go
 * through edit, which refuses them and asks for a reshape. Text setters also discard the laid-out
 * block. Measurements pass the current block to the stage's typesetter, so they need a living node
 * and otherwise return an empty value.
 */
#include "platform/display/nodes.h"

#include <algorithm>
#include <utility>

#include "platform/display/backstage.h"
#include "platform/display/element.h"

namespace velmora::platform {
namespace {

// Null for an empty handle and for a node of another kind, so callers need no separate test of the
// kind.
template <class Kind>
const Kind* read(const NodeHandle& node) {
  return node.element() ? node.element()->as<Kind>() : nullptr;
}

/// The content of a living node, which is about to be changed.
template <class Kind>
Kind* edit(const NodeHandle& node) {
  if (!node) return nullptr;
  // Asked for here so that no setter can forget it.
  node.element()->reshape();
  return node.element()->as<Kind>();
}

// A removed node still converts, and its content can be read, though the resulting handle tests
// false.
template <class HandleType, class Kind>
HandleType cast(const NodeHandle& node) {
  return read<Kind>(node) ? HandleType(node.element()) : HandleType();
}

// The text must be alive, since stage() throws otherwise. Callers test that first.
Typesetter& typesetterOf(const Text& text) {
  return text.stage().backstage().typesetter;
}

// The text must not be empty, as the element is used without a test.
const TextBlock& blockOf(const Text& text) {
  return *text.element()->textBlock();
}

std::vector<std::size_t> caretStopsOf(const Text& text) {
  return text ? typesetterOf(text).caretStops(blockOf(text)) : std::vector<std::size_t>();
}

}  // namespace

Group asGroup(const NodeHandle& node) {
  return cast<Group, GroupContent>(node);
}

Image asImage(const NodeHandle& node) {
  return cast<Image, ImageContent>(node);
}

Shape asShape(const NodeHandle& node) {
  return cast<Shape, ShapeContent>(node);
}

Text asText(const NodeHandle& node) {
  return cast<Text, TextContent>(node);
}

int Image::frame() const {
  const auto* image = read<ImageContent>(*this);
  if (!image) return 0;
  // A living image works out its frame from the loop's clock. A removed one has no stage to ask,
  // so the stored frame answers.
  return alive() ? image->frameAt(stage().loop().now()) : image->frame;
}

Image Image::setFrame(int frame) const {
  if (auto* image = edit<ImageContent>(*this)) {
    image->frame = frame;
    // Ends a running sequence, which would otherwise go on choosing the frame.
    image->sequence = {};
  }
  return *this;
}

Image Image::setPicture(const Picture& picture) const {
  // Replaces the whole content, so a frame, sequence or border set earlier returns to its default.
  // Call those setters after this one.
  if (auto* image = edit<ImageContent>(*this))
    *image = {.picture = stage().backstage().pictures.open(picture)};
  return *this;
}

Image Image::setBitmap(Bitmap bitmap) const {
  // As with setPicture, everything else in the content is reset, the former picture included.
  if (auto* image = edit<ImageContent>(*this))
    *image = {.bitmap = std::make_shared<Bitmap>(std::move(bitmap))};
  return *this;
}

Image Image::play(Sequence sequence) const {
  if (auto* image = edit<ImageContent>(*this)) {
    image->sequence = std::move(sequence);
    // Frames are counted from this moment, so playing the same sequence again restarts it.
    image->sequenceStart = stage().loop().now();
  }
  return *this;
}

Image Image::setBorder(double border, double scale, Middle middle) const {
  if (auto* image = edit<ImageContent>(*this)) {
    image->middle = middle;
    image->border = border;
    image->borderScale = scale;
  }
  return *this;
}

Shape Shape::setFill(const ImageFill& fill) const {
  if (auto* shape = edit<ShapeContent>(*this)) {
    shape->fill = fill;
    // Opened together with the fill, so that the two always belong to the same picture.
    shape->picture = stage().backstage().pictures.open(fill.picture);
  }
  return *this;
}

Point Shape::fillOffset() const {
  const auto* shape = read<ShapeContent>(*this);
  return shape ? shape->fillOffset : Point();
}

std::string Text::text() const {
  const auto* content = read<TextContent>(*this);
  return content ? content->text : std::string();
}

Text Text::setText(std::string newText) const {
  // Spares a new layout when nothing changes. An empty handle reads as an empty string.
  if (newText == text()) return *this;
  if (auto* content = edit<TextContent>(*this)) {
    content->text = std::move(newText);
    // The block was laid out for the old text, and measuring with it would give stale carets and
    // lines.
    content->block.reset();
  }
  return *this;
}

TextStyle Text::style() const {
  const auto* content = read<TextContent>(*this);
  return content ? content->style : TextStyle();
}

Text Text::setStyle(TextStyle style) const {
  if (auto* content = edit<TextContent>(*this)) {
    content->style = std::move(style);
    content->block.reset();
  }
  return *this;
}

Text Text::setFontSize(double size) const {
  TextStyle resized = style();
  resized.size = size;
  // Passes through setStyle so that the old layout is discarded too.
  return setStyle(std::move(resized));
}

Rect Text::caretAt(std::size_t byteIndex) const {
  return alive() ? typesetterOf(*this).caretAt(blockOf(*this), byteIndex) : Rect();
}

std::size_t Text::indexAt(Point point) const {
  return alive() ? typesetterOf(*this).indexAt(blockOf(*this), point) : 0;
}

std::size_t Text::previousIndex(std::size_t byteIndex) const {
  const auto stops = caretStopsOf(*this);
  // Finds the first stop at or after the index, then steps back one. With stops 0, 1, 3 and 6,
  // index 3 gives 1, and index 4, which is no stop, gives 3. The stops must be in ascending order.
  const auto here = std::ranges::lower_bound(stops, byteIndex);
  return here == stops.begin() ? 0 : *std::prev(here);
}

std::size_t Text::nextIndex(std::size_t byteIndex) const {
  const auto stops = caretStopsOf(*this);
  // Finds the first stop past the index: with stops 0, 1, 3 and 6, index 3 gives 6. From the last
  // stop, or with no stops, it goes to the end of the text.
  const auto next = std::ranges::upper_bound(stops, byteIndex);
  return next == stops.end() ? text().size() : *next;
}

int Text::missingGlyphs() const {
  return alive() ? typesetterOf(*this).missingGlyphs(blockOf(*this)) : 0;
}

namespace {

/// In the text's own coordinates, which run from its centre.
std::optional<Rect> ownInk(const Text& text) {
  if (!text.alive()) return std::nullopt;
  const Rect ink = typesetterOf(text).inkOf(blockOf(text)).box;
  // Blank text has no ink. Returning nothing keeps callers from transforming an empty box into one
  // that seems to lie at the node.
  if (ink.width <= 0 || ink.height <= 0) return std::nullopt;
  const Size size = text.size();
  // Moves the origin from the block's top left corner to its centre. In a text of 100 by 40, ink
  // at 4, 10 comes to lie at -46, -10.
  return Rect{ink.left - size.width / 2, ink.top - size.height / 2, ink.width, ink.height};
}

}  // namespace

Rect Text::inkBounds() const {
  const std::optional<Rect> ink = ownInk(*this);
  // Uses the ink where bounds() uses the whole box, in the same parent coordinates.
  return ink ? element()->placement().toParent.apply(*ink) : Rect();
}

Rect Text::screenInk() const {
  const std::optional<Rect> ink = ownInk(*this);
  return ink ? element()->toScreen().apply(*ink) : Rect();
}

double Text::digitHeight() const {
  return alive() ? typesetterOf(*this).inkOf(blockOf(*this)).digitHeight : 0;
}

std::vector<std::string> Text::lines() const {
  return alive() ? typesetterOf(*this).lines(blockOf(*this)) : std::vector<std::string>{};
}

double Text::baseline() const {
  return alive() ? typesetterOf(*this).baseline(blockOf(*this)) : 0;
}

Rect Text::ink() const {
  // Measured from the block's top left corner and untouched by the node's transform, unlike
  // inkBounds and screenInk.
  return alive() ? typesetterOf(*this).inkOf(blockOf(*this)).box : Rect{};
}

bool Text::breaksAPiece() const {
  return alive() && typesetterOf(*this).breaksAPiece(blockOf(*this));
}

std::string Text::faceAt(std::size_t byteIndex) const {
  return alive() ? typesetterOf(*this).faceAt(blockOf(*this), byteIndex) : std::string();
}

}  // namespace velmora::platform
