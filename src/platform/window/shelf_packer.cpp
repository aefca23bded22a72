/*
 * Packs by first fit: a size goes on the first shelf of its height class with width left, or on a
 * new shelf below the last. Room is never given back singly, only by `clear`.
 */
#include "platform/window/shelf_packer.h"

#include <algorithm>
#include <array>

namespace velmora::platform {

std::optional<Rect> ShelfPacker::place(Size size) {
  // Few heights, since each takes a whole shelf however little stands on it.
  constexpr std::array kHeights{16.0, 24.0, 32.0, 48.0, 72.0, 104.0, 162.0};
  // The lowest height that fits: 16 stays on 16, while 17 takes a shelf of 24.
  const auto* fitting = std::ranges::lower_bound(kHeights, size.height);
  if (fitting == kHeights.end()) return std::nullopt;
  const double height = *fitting;
  auto shelf = std::ranges::find_if(shelves_, [&](const Rect& used) {
    return used.height == height && used.width + size.width <= page_.width;
  });
  if (shelf == shelves_.end()) {
    const double top = shelves_.empty() ? 0 : shelves_.back().bottom();
    // Checked before the shelf is added, so a failed call changes nothing.
    if (top + height > page_.height || size.width > page_.width) return std::nullopt;
    shelf = shelves_.insert(shelf, {0, top, 0, height});
  }
  const Rect room{shelf->width, shelf->top, size.width, size.height};
  shelf->width += size.width;
  filled_ += size.width * size.height;
  return room;
}

}  // namespace velmora::platform
