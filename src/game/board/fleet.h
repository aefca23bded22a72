/// Every ship on the board, and the drag by which the player gives one its target.
#pragma once

#include <memory>
#include <optional>

#include "game/board/city_cards.h"
#include "game/board/sea_routes.h"
#include "game/board/ship_sprite.h"
#include "game/match.h"

namespace velmora::game {

class Fleet {
 public:
  Fleet(const Display& display, Match& match, const CityCards& cards, const SeaRoutes& routes)
      : display_(display), match_(match), cards_(cards), routes_(routes) {}

  /// Launches the seat's new ships, and shows the cargo and the target of each.
  void redraw(Seat owner, const rules::PlayerData& record);
  /// Sends every ship back to its resting place.
  void reset();

  /// Round each of the local player's ships at its resting place.
  std::vector<Rect> ownShipsAtRest() const;

  /// Null when the cell holds no ship.
  ShipSprite* find(ShipRef ship) const;
  /// The nearest ship of another seat than the local player's, within snapping range of a screen point.
  std::optional<ShipRef> rivalNear(Point place) const;

 private:
  void launch(ShipRef ship, const rules::FacilitySlot& slot);
  bool setTargetAt(std::size_t cell, Point place);

  const Display& display_;
  Match& match_;
  const CityCards& cards_;
  const SeaRoutes& routes_;
  rules::SeatTable<std::array<std::unique_ptr<ShipSprite>, rules::kShipCells>> ships_;
};

}  // namespace velmora::game
