#include "platform/controls/fitted_text.h"

#include <algorithm>

namespace velmora::platform {
namespace {

constexpr double kSmallestSize = 10;
constexpr double kShrinkStep = 0.95;

}  // namespace

void shrinkToFit(const Text& text, Size room) {
  const auto shrinkBy = [&](double factor) {
    text.setFontSize(std::max(kSmallestSize, text.style().size * factor));
  };
  const auto canShrink = [&] { return text && text.style().size > kSmallestSize; };
  if (room.width > 0 && text.size().width > room.width) shrinkBy(room.width / text.size().width);
  while (room.height > 0 && text.size().height > room.height && canShrink()) shrinkBy(kShrinkStep);
}

void shrinkToKeepPieces(const Text& text, double smallest) {
  while (text && text.style().size > smallest && text.breaksAPiece())
    text.setFontSize(std::max(smallest, text.style().size * kShrinkStep));
}

}  // namespace velmora::platform
