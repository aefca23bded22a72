/*
 * Answers how much of a rectangle is set without visiting its cells, from running sums built once
 * in the constructor.
 */
#include "base/tally.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// The sums have one row and one column more than the grid; these stay 0, so lookups at the edge
// need no special case. `sums_` is sized from `columns_` and `rows_`, which must stay declared
// before it.
Tally::Tally(Point origin, Size cells, const std::function<bool(long column, long row)>& isSet)
    : origin_(origin),
      columns_(std::lround(cells.width)),
      rows_(std::lround(cells.height)),
      sums_(static_cast<std::size_t>((columns_ + 1) * (rows_ + 1)), 0) {
  for (long row = 0; row < rows_; ++row) {
    std::uint32_t inRow = 0;
    for (long column = 0; column < columns_; ++column) {
      inRow += isSet(column, row) ? 1 : 0;
      sums_[static_cast<std::size_t>((row + 1) * (columns_ + 1) + column + 1)] =
          setBefore(column + 1, row) + inRow;
    }
  }
}

double Tally::share(const Rect& area) const {
  if (area.width <= 0 || area.height <= 0 || empty()) return 0;
  const auto cell = [](double value, long limit) { return std::clamp(std::lround(value), 0L, limit); };
  const long left = cell(area.left - origin_.x, columns_);
  const long right = cell(area.right() - origin_.x, columns_);
  const long top = cell(area.top - origin_.y, rows_);
  const long bottom = cell(area.bottom() - origin_.y, rows_);
  // With all of a 3 by 3 grid set, the area from (1, 1) to (3, 3) gives 9 + 1 - 3 - 3 = 4.
  const std::uint32_t set =
      setBefore(right, bottom) + setBefore(left, top) - setBefore(left, bottom) - setBefore(right, top);
  // Edges are rounded to cells but the area is not, so the quotient can pass 1: a set cell under a
  // width of 0.6 gives 1.67.
  return std::min(1.0, set / (area.width * area.height));
}

}  // namespace velmora
