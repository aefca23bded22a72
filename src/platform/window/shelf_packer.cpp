#include "platform/window/shelf_packer.h"

#include <algorithm>
#include <cmath>

namespace velmora::platform {

std::optional<Rect> ShelfPacker::place(Size size) {
  constexpr double kHeightStep = 8;
  const double height = std::ceil(size.height / kHeightStep) * kHeightStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Rect& used) {
    return used.height == height && used.width + size.width <= page_.width;
  });
  if (shelf == shelves_.end()) {
    const double top = shelves_.empty() ? 0 : shelves_.back().bottom();
    if (top + height > page_.height || size.width > page_.width) return std::nullopt;
    shelf = shelves_.insert(shelf, {0, top, 0, height});
  }
  const Rect room{shelf->width, shelf->top, size.width, size.height};
  shelf->width += size.width;
  return room;
}

}  // namespace velmora::platform
