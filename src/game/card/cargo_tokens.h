/// The cargo in the ship cells of a player card, and the drag that loads, shifts and unloads one unit.
#pragma once

#include <array>
#include <optional>

#include "game/display.h"
#include "game/match.h"
#include "rules/build_moves.h"

namespace velmora::game {

class CargoTokens {
 public:
  /// The stock's tokens are named like "goods9", by their position; the cargo like "cargo1_3", by ship and
  /// slot.
  CargoTokens(const Display& display, Match& match, const Group& card, Seat seat);

  void redraw();

 private:
  struct Slot {
    /// Marks a slot that the ship has.
    Shape berth;
    std::optional<GP> good;
    Image token;
  };

  void addStockToken(GP good);
  void markBerth(rules::CargoRef place);
  void redrawSlot(rules::CargoRef place);
  void makeCargoDraggable(const Image& token, rules::CargoRef from);
  void pickUp(const Image& token) const;
  void stow(const Image& token, rules::CargoRef place) const;
  Point placeOf(rules::CargoRef place) const;
  std::optional<std::size_t> shipWithRoomAt(Point place, std::optional<std::size_t> except) const;
  void showDrop(Point place, BuildMove move);

  const Display& display_;
  Match& match_;
  rules::PlayerData& record_;
  bool isOwn_;
  Group berths_;
  Group prodLayer_;
  std::array<std::array<Slot, rules::kCargoSlots>, rules::kShipCells> ships_;
  /// While a drop is being shown: where the unit was let go.
  std::optional<Point> droppedAt_;
};

}  // namespace velmora::game
