/*
 * Builds picture and sheet descriptions by value: each call changes and returns its own copy, so
 * the original stays as it was.
 */
#include "platform/display/paint.h"

#include <utility>

namespace velmora::platform {

Picture Picture::maskedBy(std::string path) const {
  Picture result = *this;
  result.mask = std::move(path);
  return result;
}

Picture Picture::overlaidOn(std::string path) const {
  Picture result = *this;
  result.backdrop = std::move(path);
  return result;
}

Sheet Sheet::grid(Picture picture, Size cell, int count, int columns) {
  Sheet sheet{.picture = std::move(picture)};
  for (int index = 0; index < count; ++index) {
    // `columns` must be above 0. With 4 columns, index 5 lands in row 1, column 1.
    const int row = index / columns;
    sheet.frames.push_back({(index % columns) * cell.width, row * cell.height, cell.width, cell.height});
  }
  return sheet;
}

}  // namespace velmora::platform
