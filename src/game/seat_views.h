/// Everything that shows a seat: its city card, its ships and, while that is open, its player card.
#pragma once

#include "game/board/city_cards.h"
#include "game/board/fleet.h"
#include "game/card/player_card.h"

namespace velmora::game {

/// A record is changed first, and then shown by one of these calls.
class SeatViews {
 public:
  SeatViews(const Display& display, Match& match, const SeaRoutes& routes);

  /// Shows the seat's stock. Returns how long the icons on its open player card will be in the air.
  Millis updateCounts(Seat seat, Flight flight = Flight::Animated);
  /// Shows the seat's whole record. A tile just bought flies in from `newTileFrom`.
  void redrawSeat(Seat seat, Flight flight = Flight::Animated, std::optional<Point> newTileFrom = {});
  /// Only on the first turn, and when the build results replace every record: the other messages change a
  /// few parts, and show just those.
  void redrawAll();
  void showIdleWorkers(Seat seat);
  /// Shows every ship's cargo: on the board, and in the ship cells of the open card.
  void showCargo();
  /// A speech bubble by the speaker's city card, clear of the ships that the local player may drag and of
  /// the cities' symbols.
  void showBubble(Seat speaker, const std::string& text) const;

  /// Closes any other card. A free city has none, and during the trade only the own card opens.
  void openPlayerCard(Seat seat);
  void closePlayerCard();
  bool isOpen(Seat seat) const { return openCardOf(seat) != nullptr; }

  CityCards cityCards;
  Fleet fleet;
  /// On the local player's own card.
  Signal<CellRef> cellTapped;

 private:
  PlayerCard* openCardOf(Seat seat) const;

  const Display& display_;
  Match& match_;
  const SeaRoutes& routes_;
  /// It keeps the `PlayerCard`, which is built afresh from the record at every opening.
  Group openCard_;
  Subscription cityTaps_;
};

}  // namespace velmora::game
