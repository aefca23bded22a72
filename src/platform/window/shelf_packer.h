/// Finds room for small rectangles on a page, side by side on shelves of like height.
#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"

namespace velmora::platform {

class ShelfPacker {
 public:
  explicit ShelfPacker(Size page) : page_(page) {}

  /// Nothing when the page is too full, or the size taller than any shelf.
  std::optional<Rect> place(Size size);
  void clear() {
    shelves_.clear();
    filled_ = 0;
  }
  /// The area of what has been placed.
  double filled() const { return filled_; }

 private:
  Size page_;
  /// Top to bottom, each as wide as it is filled.
  std::vector<Rect> shelves_;
  double filled_ = 0;
};

}  // namespace velmora::platform
