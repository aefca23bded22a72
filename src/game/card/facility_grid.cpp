/*
 * Draws the fixed frames of a player card's cells once, then keeps the tiles in them in step with
 * the record. `redraw` compares each slot's id with the one last shown and replaces only the tiles
 * that changed. `cellNear` uses the same cell rectangles to turn a drop on the card into a cell
 * index.
 */
#include "game/card/facility_grid.h"

#include "game/card/card_layout.h"
#include "game/card/tile_view.h"

namespace velmora::game {
namespace {

// In the order town, farm, ship, which the colours below must share.
constexpr rules::FacilityTable<std::size_t> kCellCount{
    {rules::kTownCells, rules::kFarmCells, rules::kShipCells}};
/// Brick, meadow and sea.
constexpr rules::FacilityTable<Color> kCellFill{
    {Color{0.62, 0.4, 0.22, 0.2}, Color{0.35, 0.52, 0.2, 0.22}, Color{0.2, 0.5, 0.62, 0.22}}};

Shape newFrame(const Group& card, CellRef cell) {
  const Shape frame = card.rectAt(card::facilityCell(cell), {.fill = kCellFill[cell.type],
                                                             .stroke = theme::cellFillBackgroundColor,
                                                             .strokeWidth = 1.5,
                                                             .cornerRadius = 6});
  return frame.named(numbered("cell", number(cell.type), cell.cell));
}

}  // namespace

FacilityGrid::FacilityGrid(const Display& display, const Group& card, const rules::PlayerData& record,
                           const std::function<void(CellRef)>& onTap)
    : display_(display), record_(record) {
  for (const Kind kind : rules::kFacilityKinds) {
    const Rect first = card::facilityCell({kind, 0});
    display.label(card, display.areaName(kind), {.size = 18, .width = card::kWidth, .align = Align::Left})
        .at(first.left + 2, first.top - card::kHeadingRise - 1);
    grids_[kind].resize(kCellCount[kind]);
    for (std::size_t index = 0; index < kCellCount[kind]; ++index) {
      const CellRef cell{kind, index};
      const Shape frame = newFrame(card, cell);
      if (onTap) frame.onTap([onTap, cell] { onTap(cell); });
    }
  }
  // The layer is made after the frames, so that tiles lie over them, and before `redraw`, which
  // puts tiles in it.
  tileLayer_ = card.group();
  redraw();
}

void FacilityGrid::redraw(std::optional<Point> from) {
  for (const Kind kind : rules::kFacilityKinds) {
    const auto slots = record_.facilities(kind);
    // The record may not have more slots of a kind than kCellCount gives, since `grids_` is sized
    // by that table.
    for (std::size_t index = 0; index < slots.size(); ++index) {
      Cell& cell = grids_[kind][index];
      // Cells start with id 0, so a slot with that id is passed over at first. Later, a changed id
      // that is not built just clears the old tile.
      if (std::exchange(cell.facilityIndex, slots[index].id) == slots[index].id) continue;
      cell.facility.remove();
      if (!slots[index].built()) continue;
      const Point place = card::facilityCell({kind, index}).centre();
      cell.facility = newTileView(display_, tileLayer_, {kind, slots[index].id});
      // Without `from` the tile starts at its own place, and the glide only fades it in.
      cell.facility.at(from ? tileLayer_.toLocal(*from) : place).setAlpha(0);
      display_.glide(cell.facility, place, {.alpha = 1});
    }
  }
}

std::optional<std::size_t> cellNear(Kind kind, Point place, const std::function<bool(std::size_t)>& accepts) {
  // A drop inside a cell is meant for that cell, even when a neighbour's centre is in range too.
  for (std::size_t index = 0; index < kCellCount[kind]; ++index) {
    if (card::facilityCell({kind, index}).contains(place) && accepts(index)) return index;
  }
  for (std::size_t index = 0; index < kCellCount[kind]; ++index) {
    const Rect cell = card::facilityCell({kind, index});
    // The reach is half the width, more than half the height in the six-column areas: 41.5 against
    // 32. A drop 31 above a centre is only 37 from the centre of the cell above, whose lower index
    // would win without the first pass. If the cell under the drop refuses, a neighbour in reach
    // may still take the piece; the lowest index wins, not the nearest centre.
    if (pointDistance(cell.centre(), place) <= cell.width / 2 && accepts(index)) return index;
  }
  return std::nullopt;
}

}  // namespace velmora::game
