/// A seat's large card: its stock, its facilities, its workers and its cargo, drawn from its record.
#pragma once

#include "game/card/cargo_tokens.h"
#include "game/card/facility_grid.h"
#include "game/card/stock_counts.h"
#include "game/card/worker_figures.h"

namespace velmora::game {

struct PlayerCardListener {
  Callback onClose;
  Callback onPricesWanted;
  /// Only the local player's own card has cells that take taps.
  std::function<void(CellRef)> onCellTapped;
};

/// Its parts lie on the card in the order in which they are declared.
struct PlayerCard {
  /// The seat must have a record.
  PlayerCard(const Display& display, Match& match, const Group& view, Seat itsSeat,
             const PlayerCardListener& listener);

  Seat seat;
  Group paper;
  StockCounts counts;
  FacilityGrid facilities;
  CargoTokens cargo;
  WorkerFigures workers;
};

}  // namespace velmora::game
