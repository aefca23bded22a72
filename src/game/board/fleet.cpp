/*
 * Keeps one sprite for each built ship cell and turns the drop of an own ship on a city card into
 * a target. Sprites are made and discarded in redraw, and the other methods read the same table,
 * so a cell is null until its first redraw with a built ship. A pointer from find lasts only until
 * redraw replaces that sprite.
 */
#include "game/board/fleet.h"

#include "game/drag.h"
#include "rules/build_moves.h"

namespace velmora::game {
void Fleet::redraw(Seat owner, const rules::PlayerData& record) {
  // A server may send a record for a seat that nobody holds, which has no city on the board to sail from.
  if (!match_.playersData.contains(owner)) return;
  for (std::size_t cell = 0; cell < record.ships.size(); ++cell) {
    const rules::FacilitySlot& slot = record.ships[cell];
    auto& sprite = ships_[owner][cell];
    // A rejoin takes back a purchase that was never submitted.
    if (sprite && sprite->tileId() != slot.id) sprite.reset();
    if (!slot.built()) continue;
    // launch fills the table entry that `sprite` refers to, so it is set by the next line.
    if (!sprite) launch({owner, cell}, slot);
    sprite->redraw(slot);
  }
}

void Fleet::launch(ShipRef ship, const rules::FacilitySlot& slot) {
  auto& sprite = ships_[ship.owner][ship.cell];
  sprite = std::make_unique<ShipSprite>(display_, ship, slot, routes_.restingPlace(ship));
  if (!match_.isOwn(ship.owner)) return;
  // The callbacks hold a reference to the table's entry, not to a local pointer, so it outlives
  // this call.
  makeDraggable(display_, sprite->view(),
                {.allowed = [this] { return match_.building; },
                 .pickSound = std::nullopt,
                 .onPick = [&sprite] { sprite->lift(); },
                 .drop = [this, ship](Point place, double) { return setTargetAt(ship.cell, place); },
                 .settle = [&sprite] { sprite->glideHome(); }});
}

bool Fleet::setTargetAt(std::size_t cell, Point place) {
  const rules::Ring& ring = match_.progress().ring();
  for (const Seat seat : ring) {
    // Measured where the card stands now, since it may have been dragged from its home.
    const Rect card = Rect::centredOn(cards_[seat].view().toScreen(), {CityCard::kSide, CityCard::kSide});
    // The hit test comes first, so a target is tried only for a card under the drop; if it is
    // refused, the search goes on to the next seat.
    if (!card.contains(place) || !rules::setTarget(ring, *match_.ownRecord(), cell, seat)) continue;
    match_.ownRecordChanged.emit(BuildMove::TargetSet);
    return true;
  }
  return false;
}

void Fleet::reset() {
  for (const auto& sprites : ships_) {
    for (const auto& sprite : sprites) {
      if (sprite) sprite->reset();
    }
  }
}

std::vector<Rect> Fleet::ownShipsAtRest() const {
  std::vector<Rect> areas;
  for (const Seat owner : rules::kSeats) {
    for (std::size_t cell = 0; cell < rules::kShipCells; ++cell) {
      if (find({owner, cell}) == nullptr || !match_.isOwn(owner)) continue;
      // Uses the resting place even while the ship is elsewhere.
      areas.push_back(ShipSprite::markedArea().movedBy(routes_.restingPlace({owner, cell})));
    }
  }
  return areas;
}

ShipSprite* Fleet::find(ShipRef ship) const {
  return ships_[ship.owner][ship.cell].get();
}

std::optional<ShipRef> Fleet::rivalNear(Point place) const {
  std::optional<ShipRef> nearest;
  double range = theme::snapRange;
  for (const Seat owner : rules::kSeats) {
    for (std::size_t cell = 0; cell < rules::kShipCells; ++cell) {
      const ShipSprite* sprite = find({owner, cell});
      if (sprite == nullptr || match_.isOwn(owner)) continue;
      const double distance = pointDistance(place, sprite->view().toScreen());
      // The range shrinks with each find: after a ship at 20, one at 25 or at 20 is passed over,
      // so a tie keeps the earlier seat and cell.
      if (distance >= range) continue;
      range = distance;
      nearest = ShipRef{owner, cell};
    }
  }
  return nearest;
}

}  // namespace velmora::game
