/// The look that every table shares: a teal header over striped rows, with texts in columns.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/table_view.h"
#include "ui/kit.h"

namespace velmora::ui {

struct Column {
  double left = 0;
  double width = 0;
  Align align = Align::Center;
  /// What its data needs. A header beside it may take the rest; by default none is spare.
  double least = -1;
};

struct ColumnWidth {
  double width = 0;
  Align align = Align::Center;
  double least = -1;
};

/// Columns side by side with no gap, the first from `left`: widening one moves those after it.
std::vector<Column> columnsFrom(double left, const std::vector<ColumnWidth>& widths);

struct RowLayout {
  std::vector<Column> columns;
  double height = 50;
  double fontSize = theme::messageTextFontSize;
};

/// Each of these takes one text for each column, and returns the row's group, for pictures and buttons.
///
/// A header too wide for its column widens it into the room that columns beside it do not need, and
/// `layout` keeps the new columns for the data rows; a header that still does not fit wraps onto a second
/// line of a taller header row; only a word still too wide makes the headers smaller, all alike.
Group addHeaderRow(const Kit& kit, const platform::TableView& table, RowLayout& layout,
                   const std::vector<std::string>& texts);
Group addDataRow(const Kit& kit, const platform::TableView& table, const RowLayout& layout,
                 const std::vector<std::string>& texts);
/// Writes a data row's texts anew. What the caller added to it stays.
Group refillDataRow(const Kit& kit, const platform::TableView& table, std::size_t index,
                    const RowLayout& layout, const std::vector<std::string>& texts);

}  // namespace velmora::ui
