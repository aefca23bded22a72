/*
 * Lays out and writes the header and data rows of a table. addHeaderRow comes first, because it
 * may move the columns in the shared layout, and rows written earlier would not line up with them.
 * Both kinds of row measure their texts to choose a height, insert the row, and let writeCells put
 * one clipped label in each column. refillDataRow goes straight to writeCells on a row that
 * exists.
 */
#include "ui/data_table.h"

#include <algorithm>

#include "app/line_breaks.h"
#include "ui/label.h"

namespace velmora::ui {
namespace {

constexpr double kCellMargin = 4;

/// A column that reaches past the end of the row stops short of it, so that its text keeps clear of the
/// table's frame.
Column withinRow(Column column, double rowWidth) {
  // In a row 600 wide, a column from 500 with a width of 120 is cut to 600 - 4 - 500 = 96.
  column.width = std::min(column.width, rowWidth - kCellMargin - column.left);
  return column;
}

// The x that a label is anchored at: for a column from 100 with a width of 80 it is 140 when
// centred, 100 at the left and 180 at the right.
double textX(const Column& column) {
  if (column.align == Align::Center) return column.left + column.width / 2;
  return column.align == Align::Left ? column.left : column.left + column.width;
}

struct CellStyle {
  Color color;
  double height = 0;
  bool wraps = false;
};

Group writeCells(const Kit& kit, const platform::TableView& table, Group row, const RowLayout& layout,
                 const std::vector<std::string>& texts, const CellStyle& style) {
  constexpr const char* kCells = "cells";
  // Only this named group is replaced, so pictures and buttons that hang on the row itself survive
  // a refill.
  row.find(kCells).remove();
  const Group cells = row.group().named(kCells);
  for (std::size_t i = 0; i < layout.columns.size() && i < texts.size(); ++i) {
    const Column column = withinRow(layout.columns[i], table.width());
    // The clip opens one margin before the column and closes at its right edge: a column from 100,
    // 80 wide, shows 96 to 180.
    const Group cell =
        cells.group().setClip(Rect{column.left - kCellMargin, 0, column.width + kCellMargin, style.height});
    newLabel(kit, cell, texts[i],
             {.size = layout.fontSize,
              .color = style.color,
              .width = column.width - 2 * kCellMargin,
              .wrapHeight = style.wraps ? style.height : 0,
              .align = column.align,
              .font = theme::headerFontName,
              .embossed = false})
        .at(textX(column), style.height / 2);
  }
  return row;
}

double widthOf(const Kit& kit, const std::string& text, double size) {
  // The font has to be the one writeCells draws with, or the fit worked out from these widths
  // would be wrong.
  return kit.stage.measureText(text, {.font = theme::headerFontName, .size = size}).width;
}

double widestWord(const Kit& kit, const std::string& text, double size) {
  double widest = 0;
  for (const std::string& word : app::unbreakablePieces(text))
    widest = std::max(widest, widthOf(kit, word, size));
  return widest;
}

/// Widens each column whose header does not fit, by the room that other columns can spare, nearest first;
/// the columns stay side by side.
void widenForHeaders(std::vector<Column>& columns, const std::vector<double>& needs) {
  const std::size_t count = columns.size();
  // What column j can give without cutting into its own header or its data. With a width of 120, a
  // header that needs 90 and a least of 70, it spares 30. A negative least gives nothing.
  const auto spare = [&](std::size_t j) {
    return columns[j].least < 0 ? 0.0
                                : std::max(0.0, columns[j].width - std::max(needs[j], columns[j].least));
  };
  for (std::size_t i = 0; i < count; ++i) {
    double missing = needs[i] - columns[i].width;
    for (std::size_t distance = 1; missing > 0 && distance < count; ++distance) {
      // The right neighbour is asked before the left one at each distance. Left of the first
      // column the unsigned index wraps round to a huge number, so the one test against `count`
      // covers both ends of the row.
      for (const std::size_t j : {i + distance, i - distance}) {
        if (j >= count || missing <= 0) continue;
        // Each column loses exactly what the other gains, so the total width stays. Widths of 60
        // and 120 with needs of 90 each become 90 and 90.
        const double taken = std::min(spare(j), missing);
        columns[j].width -= taken;
        columns[i].width += taken;
        missing -= taken;
      }
    }
  }
  // The widths have changed, so every left edge after the first is worked out again.
  for (std::size_t i = 1; i < count; ++i) columns[i].left = columns[i - 1].left + columns[i - 1].width;
}

void stripe(const platform::TableView& table, std::size_t index) {
  table.setRowColor(
      index, index % 2 == 1 ? theme::selectTextBoxBackgroundColor : theme::selectTextBoxBackgroundColor2);
}

}  // namespace

std::vector<Column> columnsFrom(double left, const std::vector<ColumnWidth>& widths) {
  std::vector<Column> columns;
  for (const ColumnWidth& column : widths) {
    columns.push_back({.left = left, .width = column.width, .align = column.align, .least = column.least});
    // From 10, widths of 100 and 80 give left edges of 10 and 110.
    left += column.width;
  }
  return columns;
}

Group addHeaderRow(const Kit& kit, const platform::TableView& table, RowLayout& layout,
                   const std::vector<std::string>& texts) {
  const std::size_t count = std::min(layout.columns.size(), texts.size());
  // A column without a header text needs 0 and can give up all but its least.
  std::vector<double> needs(layout.columns.size(), 0);
  for (std::size_t i = 0; i < count; ++i)
    needs[i] = widthOf(kit, texts[i], layout.fontSize) + 2 * kCellMargin;
  widenForHeaders(layout.columns, needs);

  // Then onto more lines, where the words fit; then smaller, all alike.
  RowLayout header = layout;
  std::vector<double> rooms(count);
  for (std::size_t i = 0; i < count; ++i) {
    rooms[i] = withinRow(layout.columns[i], table.width()).width - 2 * kCellMargin;
    const double word = widestWord(kit, texts[i], layout.fontSize);
    // The smaller size goes into the copy, so data rows keep theirs. A word 100 wide in a room of
    // 80 brings size 20 down to 16, and the smallest result among the columns holds for all.
    if (word > rooms[i]) header.fontSize = std::min(header.fontSize, layout.fontSize * rooms[i] / word);
  }
  double height = layout.height;
  // A second pass, because the height depends on the final font size, which is known only after
  // every header has been looked at.
  for (std::size_t i = 0; i < count; ++i) {
    const platform::TextStyle wrapped{
        .font = theme::headerFontName, .size = header.fontSize, .width = rooms[i]};
    height = std::max(height, kit.stage.measureText(texts[i], wrapped).height + 2 * kCellMargin);
  }
  const Group row = table.insertRow(
      {.height = height, .color = theme::introGoColor, .lineColor = theme::headerColor, .isCategory = true});
  return writeCells(kit, table, row, header, texts,
                    {.color = theme::textBoxTextColor, .height = height, .wraps = true});
}

Group addDataRow(const Kit& kit, const platform::TableView& table, const RowLayout& layout,
                 const std::vector<std::string>& texts) {
  // A text that would come out much smaller than its neighbours on one line, such as a long name,
  // takes two lines of a taller row.
  constexpr double kLeastShare = 0.8;
  double height = layout.height;
  for (std::size_t i = 0; i < layout.columns.size() && i < texts.size(); ++i) {
    const double room = withinRow(layout.columns[i], table.width()).width - 2 * kCellMargin;
    // In a room of 100, a text 125 wide still fits at 0.8 of its size and stays on one line; a
    // wider one is measured wrapped at that size.
    if (widthOf(kit, texts[i], layout.fontSize) * kLeastShare <= room) continue;
    const platform::TextStyle wrapped{
        .font = theme::headerFontName, .size = kLeastShare * layout.fontSize, .width = room};
    height = std::max(height, kit.stage.measureText(texts[i], wrapped).height + 2 * kCellMargin);
  }
  table.insertRow({.height = height, .lineColor = theme::headerColor});
  const std::size_t index = table.rowCount() - 1;
  stripe(table, index);
  // Wrapping is decided for the whole row: once one text has made it taller, all its cells may
  // wrap, and at the plain height none does.
  return writeCells(kit, table, table.row(index), layout, texts,
                    {.color = theme::darkBlueColor, .height = height, .wraps = height > layout.height});
}

Group refillDataRow(const Kit& kit, const platform::TableView& table, std::size_t index,
                    const RowLayout& layout, const std::vector<std::string>& texts) {
  // The stripe follows from the index, so this also replaces any other colour the row was given.
  stripe(table, index);
  return writeCells(kit, table, table.row(index), layout, texts,
                    {.color = theme::darkBlueColor, .height = layout.height});
}

}  // namespace velmora::ui
