/*
 * Fits text into a box by changing its font size and, as a last resort, its end. The size first
 * jumps by the ratio of the widths, then falls in steps of five per cent to a floor, below which
 * the text is cut instead. The floor and the drop of the letters come from the ink that the
 * typesetter reports, so they depend on the face in use.
 */
#include "platform/controls/fitted_text.h"

#include <algorithm>
#include <vector>

#include "platform/display/backstage.h"
#include "platform/display/element.h"

namespace velmora::platform {
namespace {

constexpr double kShrinkStep = 0.95;
constexpr const char* kEllipsis = "\u2026";

bool fits(const Text& text, Size room) {
  const Size size = text.size();
  return (room.width <= 0 || size.width <= room.width) && (room.height <= 0 || size.height <= room.height);
}

/// Cuts whole characters, with their marks, from the end until the rest and an ellipsis fit.
void abbreviate(const Text& text, Size room) {
  const std::string whole = text.text();
  std::vector<std::size_t> stops;
  // For "abc" the stops are 3, 2 and 1. The start is left out, since the bare ellipsis is the
  // fallback below.
  for (std::size_t at = whole.size(); at > 0; at = text.previousIndex(at)) stops.push_back(at);
  const auto cutAt = [&](std::size_t at) {
    std::string kept = whole.substr(0, at);
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    text.setText(kept + kEllipsis);
  };
  // The stops run from the longest to the shortest; find the first, so the longest, that fits.
  std::size_t low = 0;
  std::size_t high = stops.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    cutAt(stops[middle]);
    if (fits(text, room)) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  // The search may have ended on a cut that was too long, so the chosen one is set again.
  if (low < stops.size()) {
    cutAt(stops[low]);
  } else {
    text.setText(kEllipsis);
  }
}

}  // namespace

double readableSize(const Stage& stage, const std::string& text, const TextStyle& style) {
  Typesetter& typesetter = stage.backstage().typesetter;
  // Ink grows in proportion to the font size: digits 8 high at size 16 give 16 * 10 / 8 = 20.
  const double digitHeight =
      typesetter.inkOf(*typesetter.measure(text.empty() ? "0" : text, style)).digitHeight;
  return digitHeight > 0 ? style.size * kLeastDigitHeight / digitHeight : style.size;
}

double letterMiddleDrop(const Text& text) {
  if (!text) return 0;
  Typesetter& typesetter = text.stage().backstage().typesetter;
  TextStyle style = text.style();
  style.width = 0;
  const auto block = typesetter.measure("Hp", style);
  // Only where the sample shares the text's face: other scripts reach above and below in their own ways.
  const auto& own = text.element()->textBlock();
  if (!own || typesetter.faceAt(*own, 0) != typesetter.faceAt(*block, 0)) return 0;
  const Rect ink = typesetter.inkOf(*block).box;
  return ink.height > 0 ? ink.centre().y - block->size.height / 2 : 0;
}

void shrinkToFit(const Text& text, Size room) {
  if (!text || fits(text, room)) return;
  // A text set below the readable size has its own size as the floor: size 12 with a readable 14
  // stays 12, while size 20 may go down to 14.
  const double smallest = std::min(text.style().size, readableSize(text.stage(), text.text(), text.style()));
  const auto shrinkBy = [&](double factor) {
    text.setFontSize(std::max(smallest, text.style().size * factor));
  };
  const auto canShrink = [&] { return text.style().size > smallest; };
  // A text 200 wide in a room of 150 goes straight from size 20 to 15, if the floor allows.
  if (room.width > 0 && text.size().width > room.width) shrinkBy(room.width / text.size().width);
  while (!fits(text, room) && canShrink()) shrinkBy(kShrinkStep);
  if (!fits(text, room)) abbreviate(text, room);
}

void shrinkToKeepPieces(const Text& text, double smallest) {
  // The last step lands exactly on `smallest`, so the loop ends even if a piece is still broken.
  while (text && text.style().size > smallest && text.breaksAPiece())
    text.setFontSize(std::max(smallest, text.style().size * kShrinkStep));
}

}  // namespace velmora::platform
