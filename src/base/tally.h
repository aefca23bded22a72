/// How many cells of a grid are set within any rectangle of it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/geometry.h"

namespace velmora {

class Tally {
 public:
  Tally() = default;
  /// One unit to a cell, the first cell's corner at `origin`.
  Tally(Point origin, Size cells, const std::function<bool(long column, long row)>& isSet);

  bool empty() const { return sums_.empty(); }
  /// The part of the area whose cells are set, from 0 to 1. Beyond the grid none are.
  double share(const Rect& area) const;

 private:
  /// Of the cells above and left of a corner, so that any rectangle is counted in four reads.
  std::uint32_t setBefore(long column, long row) const {
    return sums_[static_cast<std::size_t>(row * (columns_ + 1) + column)];
  }

  Point origin_;
  long columns_ = 0;
  long rows_ = 0;
  std::vector<std::uint32_t> sums_;
};

}  // namespace velmora
