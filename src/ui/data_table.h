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
};

struct ColumnWidth {
  double width = 0;
  Align align = Align::Center;
};

/// Columns side by side with no gap, the first from `left`: widening one moves those after it.
std::vector<Column> columnsFrom(double left, const std::vector<ColumnWidth>& widths);

struct RowLayout {
  std::vector<Column> columns;
  double height = 50;
  double fontSize = theme::messageTextFontSize;
};

/// Each of these takes one text for each column, and returns the row's group, for pictures and buttons.
Group addHeaderRow(const Kit& kit, const platform::TableView& table, const RowLayout& layout,
                   const std::vector<std::string>& texts);
Group addDataRow(const Kit& kit, const platform::TableView& table, const RowLayout& layout,
                 const std::vector<std::string>& texts);
/// Writes a data row's texts anew. What the caller added to it stays.
Group refillDataRow(const Kit& kit, const platform::TableView& table, std::size_t index,
                    const RowLayout& layout, const std::vector<std::string>& texts);

}  // namespace velmora::ui
