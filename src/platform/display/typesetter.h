/// The one place where text is shaped, measured and turned into pixels.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/paint.h"

namespace velmora::platform {

/// A measured text, shared by all the nodes that show the same.
struct TextBlock {
  /// Valid UTF-8.
  std::string text;
  TextStyle style;
  std::string language;
  Size size;
};

/// Where a text's letters leave ink, and how tall its digits come out, in the units of its size.
struct TextInk {
  /// From the block's top left corner; empty for a text that leaves none.
  Rect box;
  /// Of a zero in the face and size that set the text: what sizes compare by across faces.
  double digitHeight = 0;
};

struct TextBitmap {
  Bitmap bitmap;
  /// Of the bitmap from the block's top left corner, in whole pixels: ink overhangs its box.
  Point offset;
};

/// A layout does not depend on the scale at which it is drawn, so lines break alike in every window.
class Typesetter {
 public:
  Typesetter();
  ~Typesetter();

  void setLanguage(std::string tag);
  std::shared_ptr<const TextBlock> measure(const std::string& text, const TextStyle& style);

  Rect caretAt(const TextBlock& block, std::size_t byteIndex);
  std::size_t indexAt(const TextBlock& block, Point point);
  /// The byte indexes at which a caret can stand, ascending.
  std::vector<std::size_t> caretStops(const TextBlock& block);
  int missingGlyphs(const TextBlock& block);
  /// The text of each line, as it wraps.
  std::vector<std::string> lines(const TextBlock& block);
  /// Whether a piece that may not be broken is wider than the box, so that it breaks all the same.
  bool breaksAPiece(const TextBlock& block);
  /// From the top of the block to its first line's baseline.
  double baseline(const TextBlock& block);
  /// The family of the font that draws the character at the byte; empty when nothing does.
  std::string faceAt(const TextBlock& block, std::size_t byteIndex);
  TextInk inkOf(const TextBlock& block);
  TextBitmap rasterise(const TextBlock& block, double pixelsPerUnit);

 private:
  class Fonts;
  Fonts& fonts();

  /// Made on first use, since finding the fonts takes a while.
  std::unique_ptr<Fonts> fonts_;
  std::string language_ = "en";
  std::unordered_map<std::string, std::shared_ptr<const TextBlock>> measured_;
  std::unordered_map<std::string, double> digitHeights_;
};

}  // namespace velmora::platform
