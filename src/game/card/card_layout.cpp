/*
 * Computes the cells for goods and facilities from the card's constants, with the origin at the
 * card's centre, so drawing and hit-testing can share the same rectangles.
 */
#include "game/card/card_layout.h"

namespace velmora::game::card {
namespace {

constexpr double kGoodsTop = kTop + 134;
constexpr double kGoodsRowPitch = 68;
constexpr double kGoodsHeight = 48;
// In the order town, farm, ship; the ships come last here but stand highest on the card.
constexpr rules::FacilityTable<double> kAreaTop{{kTop + 360, kTop + 516, kTop + 272}};
constexpr double kCellGap = 4;

}  // namespace

Rect goodsCell(GP good) {
  const bool finished = good == GP::CLOTH || rules::isFinishedGood(good);
  const bool raw = good == GP::CLOTH || good == GP::WOOL;
  // Column 0 pairs cloth with wool below it; the other goods start at column 1, by their distance
  // from the leading good of their type.
  const int column = raw ? 0 : 1 + number(good) - number(rules::leadingGood(rules::typeOf(good)));
  return {kLeft + kColumnPitch * column, kGoodsTop + (finished ? 0 : kGoodsRowPitch), kColumnPitch,
          kGoodsHeight};
}

Point goodsIconPlace(GP good) {
  const Rect cell = goodsCell(good);
  return {cell.left + kGoodsSide / 2 + 4, cell.centre().y};
}

Rect facilityCell(CellRef cell) {
  const std::size_t columns = cell.type == Kind::SEAMAN ? rules::kShipCells : kColumns;
  const double pitch = kWidth / static_cast<double>(columns);
  const std::size_t row = cell.cell / columns;
  // Half the gap is left on each side. In six columns, cell 7 falls in row 1, column 1: its left
  // edge is -261 + 87 + 2 = -172 and its size 83 by 64.
  return {kLeft + pitch * static_cast<double>(cell.cell % columns) + kCellGap / 2,
          kAreaTop[cell.type] + kRowPitch * static_cast<double>(row) + kCellGap / 2, pitch - kCellGap,
          kRowPitch - kCellGap};
}

}  // namespace velmora::game::card
