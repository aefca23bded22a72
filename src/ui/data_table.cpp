#include "ui/data_table.h"

#include <algorithm>

#include "ui/label.h"

namespace velmora::ui {
namespace {

constexpr double kCellMargin = 4;

/// A column that reaches past the end of the row stops short of it, so that its text keeps clear of the
/// table's frame.
Column withinRow(Column column, double rowWidth) {
  column.width = std::min(column.width, rowWidth - kCellMargin - column.left);
  return column;
}

double textX(const Column& column) {
  if (column.align == Align::Center) return column.left + column.width / 2;
  return column.align == Align::Left ? column.left : column.left + column.width;
}

Group writeCells(const Kit& kit, const platform::TableView& table, Group row, const RowLayout& layout,
                 const std::vector<std::string>& texts, Color color) {
  constexpr const char* kCells = "cells";
  row.find(kCells).remove();
  const Group cells = row.group().named(kCells);
  for (std::size_t i = 0; i < layout.columns.size() && i < texts.size(); ++i) {
    const Column column = withinRow(layout.columns[i], table.width());
    const Group cell =
        cells.group().setClip(Rect{column.left - kCellMargin, 0, column.width + kCellMargin, layout.height});
    newLabel(kit, cell, texts[i],
             {.size = layout.fontSize,
              .color = color,
              .width = column.width - 2 * kCellMargin,
              .align = column.align,
              .font = theme::headerFontName,
              .embossed = false})
        .at(textX(column), layout.height / 2);
  }
  return row;
}

}  // namespace

std::vector<Column> columnsFrom(double left, const std::vector<ColumnWidth>& widths) {
  std::vector<Column> columns;
  for (const ColumnWidth& column : widths) {
    columns.push_back({.left = left, .width = column.width, .align = column.align});
    left += column.width;
  }
  return columns;
}

Group addHeaderRow(const Kit& kit, const platform::TableView& table, const RowLayout& layout,
                   const std::vector<std::string>& texts) {
  const Group row = table.insertRow({.height = layout.height,
                                     .color = theme::introGoColor,
                                     .lineColor = theme::headerColor,
                                     .isCategory = true});
  return writeCells(kit, table, row, layout, texts, theme::textBoxTextColor);
}

Group addDataRow(const Kit& kit, const platform::TableView& table, const RowLayout& layout,
                 const std::vector<std::string>& texts) {
  table.insertRow({.height = layout.height, .lineColor = theme::headerColor});
  return refillDataRow(kit, table, table.rowCount() - 1, layout, texts);
}

Group refillDataRow(const Kit& kit, const platform::TableView& table, std::size_t index,
                    const RowLayout& layout, const std::vector<std::string>& texts) {
  table.setRowColor(
      index, index % 2 == 1 ? theme::selectTextBoxBackgroundColor : theme::selectTextBoxBackgroundColor2);
  return writeCells(kit, table, table.row(index), layout, texts, theme::darkBlueColor);
}

}  // namespace velmora::ui
