/// The ship, town and land cells of a player card, with the tiles built in them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/display.h"
#include "rules/player_data.h"

namespace velmora::game {

class FacilityGrid {
 public:
  /// Cells are named like "cell2_5": by their kind and their number. `onTap` may be empty.
  FacilityGrid(const Display& display, const Group& card, const rules::PlayerData& record,
               const std::function<void(CellRef)>& onTap);

  /// A tile that is new flies in from a place on the screen, when one is given.
  void redraw(std::optional<Point> from = {});

 private:
  struct Cell {
    int facilityIndex = 0;
    Group facility;
  };

  const Display& display_;
  const rules::PlayerData& record_;
  Group tileLayer_;
  rules::FacilityTable<std::vector<Cell>> grids_;
};

/// The first cell of a kind that `accepts` a piece dropped at a place of the card, and lies near enough.
std::optional<std::size_t> cellNear(Kind kind, Point place, const std::function<bool(std::size_t)>& accepts);

}  // namespace velmora::game
