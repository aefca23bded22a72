/// A scrolling list of rows that the caller fills.
#pragma once

#include <cstddef>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct TableViewOptions {
  /// In the parent. The table's position is the area's top left corner.
  Rect area;
  Color background = kTransparent;
  /// The player cannot scroll it.
  bool locked = false;
};

struct RowStyle {
  double height = 50;
  Color color = kTransparent;
  /// While a finger is on the row.
  Color pressedColor = kWhite.withAlpha(0.5);
  /// Of the line along its lower edge.
  Color lineColor = kTransparent;
  /// A heading: it cannot be pressed, and stays in view while the rows under it scroll.
  bool isCategory = false;
};

/// Rows count from 0. An index that has no row is ignored.
class TableView : public Handle<TableView> {
 public:
  using Handle::Handle;
  static TableView create(const Group& parent, const TableViewOptions& options);

  /// Adds a row at the end and returns the group for its cells, whose origin is its top left corner.
  Group insertRow(const RowStyle& style) const;
  std::size_t rowCount() const;
  /// The group of a row's cells; `clear` it to fill it anew.
  Group row(std::size_t index) const;
  void setRowColor(std::size_t index, Color color) const;
  /// The row stops counting at once, and fades while those below slide up.
  void deleteRow(std::size_t index, Millis slideTime = 0ms) const;
  /// Deletes this row and all below it.
  void deleteRowsFrom(std::size_t index, Millis slideTime = 0ms) const;
};

}  // namespace velmora::platform
