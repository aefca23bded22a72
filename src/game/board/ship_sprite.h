/// A ship on the board, with its cargo, the sign of its target and perhaps the pirate.
#pragma once

#include <array>

#include "game/display.h"
#include "rules/player_data.h"

namespace velmora::game {

class ShipSprite {
 public:
  /// Launches the ship to its resting place. Its node is named like "ship3_1": by its owner and its cell.
  ShipSprite(const Display& display, ShipRef ship, const rules::FacilitySlot& slot, Point rest);
  ShipSprite(const ShipSprite&) = delete;
  ShipSprite& operator=(const ShipSprite&) = delete;
  ~ShipSprite() { view_.remove(); }

  /// Round the ship's place: its hull, the sign of its target, its cargo and the pirate when he is aboard.
  static Rect markedArea();
  /// The lower half of the hull, which must ride on water.
  static Rect waterline();
  /// The middle of the hull and the cargo: what no other ship at rest may cover.
  static Rect body();

  const Group& view() const { return view_; }
  int tileId() const { return tileId_; }

  /// Brings the cargo and the target sign in line with the record.
  void redraw(const rules::FacilitySlot& slot);
  /// Above the cards, for as long as the player holds it.
  void lift() const;
  /// Does nothing to a ship that has set sail meanwhile.
  void glideHome() const;
  /// After the trade: back at its resting place, and rid of the pirate.
  void reset();

  void takePirateAboard();
  void sail(std::vector<Point> route, Callback onDone);
  /// The cargo leaves piece by piece. Returns how many pieces there were.
  int unload();
  /// A coin shows beside the ship at once, and after `wait` flies to it, or to the pirate when he is aboard.
  void receiveCoin(GP coin, Millis wait) const;

  /// Between two pieces of cargo, and between two coins.
  static constexpr Millis kBeat = 100ms;

 private:
  struct Piece {
    std::optional<GP> good;
    Image icon;
  };

  const Display& display_;
  int tileId_;
  std::size_t capacity_;
  Point rest_;
  Group view_;
  Group hull_;
  Image targetSign_;
  Image pirate_;
  std::array<Piece, rules::kCargoSlots> goods_;
  bool hasSailed_ = false;
};

}  // namespace velmora::game
