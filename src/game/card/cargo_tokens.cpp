/*
 * Shows the cargo of a card's ships and, on the player's own card, lets units be dragged between
 * stock and ships. A drop first changes `record_` through the rules; only if they accept it does
 * `showDrop` redraw the slots and announce the move. `redraw` compares each slot with the record,
 * so it can be called at any time and touches only what differs. The drag handlers hold `this`, so
 * the object must stay where it is while its tokens can be dragged.
 */
#include "game/card/cargo_tokens.h"

#include "game/card/card_layout.h"
#include "game/card/facility_grid.h"
#include "game/drag.h"

namespace velmora::game {
namespace {

using rules::CargoRef;

constexpr double kLoadedScale = 0.62;
constexpr double kHeldScale = 1.25;
constexpr Point kFirstSlot{42, 17};
constexpr Size kSlotPitch{28, 30};
constexpr double kBerthRadius = 12;
constexpr double kUnloadDistance = theme::snapRange / 2;

}  // namespace

CargoTokens::CargoTokens(const Display& display, Match& match, const Group& card, Seat seat)
    : display_(display),
      match_(match),
      record_(*match.replica.find(seat)),
      isOwn_(match.isOwn(seat)),
      berths_(card.group()),
      prodLayer_(card.group()) {
  // Another player's card gets no stock tokens, and `redrawSlot` leaves its cargo undraggable.
  if (isOwn_) {
    for (const GP good : rules::kGoods) addStockToken(good);
  }
  redraw();
}

void CargoTokens::addStockToken(GP good) {
  const Point home = card::goodsIconPlace(good);
  // It lies unseen on the stock's own picture until it is picked up.
  const Image token =
      display_.goodsIcon(prodLayer_, good, card::kGoodsSide).at(home).setAlpha(0).setHitArea();
  const auto vanish = [token, home] { token.at(home).setAlpha(0); };
  const auto drop = [this, good, vanish](Point screen, double) {
    const Point place = prodLayer_.toLocal(screen);
    const auto ship = shipWithRoomAt(place, {});
    // The rules change the record only when a ship with room lies under the drop. The stock token
    // is then hidden at home before `showDrop` draws the loaded unit at the same spot, so the unit
    // seems to carry on.
    if (!ship || !rules::loadCargo(match_.rules, record_, good, *ship)) return false;
    vanish();
    showDrop(place, BuildMove::CargoLoaded);
    return true;
  };
  const auto goBack = [this, token, home, vanish] {
    display_.glide(token, home, {.scale = 1, .time = theme::defaultDelay, .onComplete = vanish});
  };
  makeDraggable(display_, token.named(numbered("goods", number(good))),
                {.allowed = [this, good] { return match_.building && record_.stock[good] > 0; },
                 .onPick = [this, token] { pickUp(token); },
                 .drop = drop,
                 .settle = goBack});
}

void CargoTokens::pickUp(const Image& token) const {
  prodLayer_.toFront();
  display_.animate(token, {.scale = kHeldScale, .time = kPickUpTime});
}

void CargoTokens::redraw() {
  for (std::size_t ship = 0; ship < rules::kShipCells; ++ship) {
    for (std::size_t slot = 0; slot < rules::kCargoSlots; ++slot) {
      markBerth({ship, slot});
      redrawSlot({ship, slot});
    }
  }
}

void CargoTokens::markBerth(CargoRef place) {
  Shape& berth = ships_[place.ship][place.slot].berth;
  // A circle is drawn once and kept. Slots beyond the ship's capacity get none, and a ship built
  // later gets its circles at the next redraw.
  if (berth || place.slot >= rules::cargoCapacity(match_.rules, record_.ships[place.ship])) return;
  berth = berths_.circle(kBerthRadius, {.fill = theme::ColorWhite.withAlpha(0.45),
                                        .stroke = theme::darkBlueColor.withAlpha(0.5),
                                        .strokeWidth = 1});
  display_.animate(berth.at(placeOf(place)).setAlpha(0), {.alpha = 1, .easing = Easing::InQuad});
}

void CargoTokens::redrawSlot(CargoRef place) {
  const rules::FacilitySlot& ship = record_.ships[place.ship];
  Slot& slot = ships_[place.ship][place.slot];
  // Stores the new good and compares the old one in a single step; an equal slot keeps its token
  // and its drag handlers.
  if (std::exchange(slot.good, ship.cargo[place.slot]) == ship.cargo[place.slot]) return;
  slot.token.remove();
  if (!slot.good) return;
  slot.token = display_.goodsIcon(prodLayer_, *slot.good, card::kGoodsSide);
  slot.token.named(numbered("cargo", place.ship, place.slot));
  // After a drop the new token appears where the unit was let go, at the held size, and `stow`
  // glides it into its slot. On other redraws it stands there at once.
  slot.token.at(droppedAt_.value_or(placeOf(place))).setScale(droppedAt_ ? kHeldScale : kLoadedScale);
  if (droppedAt_) stow(slot.token, place);
  if (isOwn_) makeCargoDraggable(slot.token, place);
}

void CargoTokens::stow(const Image& token, CargoRef place) const {
  display_.glide(token, placeOf(place), {.scale = kLoadedScale, .time = theme::defaultDelay});
}

void CargoTokens::makeCargoDraggable(const Image& token, CargoRef from) {
  const auto drop = [this, from](Point screen, double distance) {
    const Point place = prodLayer_.toLocal(screen);
    const auto ship = shipWithRoomAt(place, from.ship);
    // Its own ship is excluded, so a drop there finds no target and, like one on open card,
    // unloads the unit if `distance` exceeds kUnloadDistance. When a ship is found but the move is
    // refused, unloading is not tried.
    const bool moved = ship ? rules::moveCargo(match_.rules, record_, from, *ship).has_value()
                            : distance > kUnloadDistance && rules::unloadCargo(record_, from);
    // A shift from ship to ship is announced as a loading too.
    if (moved) showDrop(place, ship ? BuildMove::CargoLoaded : BuildMove::CargoUnloaded);
    return moved;
  };
  makeDraggable(display_, token,
                {.allowed = [this] { return match_.building; },
                 .onPick = [this, token] { pickUp(token); },
                 .drop = drop,
                 .settle = [this, token, from] { stow(token, from); }});
}

Point CargoTokens::placeOf(CargoRef place) const {
  // Four slots form a square; other capacities run three to a row. Slot 3 thus lies at (70, 47)
  // from the cell's corner on a ship of four, and at (42, 47) on one of five.
  const std::size_t perRow = rules::cargoCapacity(match_.rules, record_.ships[place.ship]) == 4 ? 2 : 3;
  const std::size_t row = place.slot / perRow;
  const Rect cell = card::facilityCell({Kind::SEAMAN, place.ship});
  return Point{cell.left, cell.top} + kFirstSlot +
         Point{kSlotPitch.width * static_cast<double>(place.slot % perRow),
               kSlotPitch.height * static_cast<double>(row)};
}

std::optional<std::size_t> CargoTokens::shipWithRoomAt(Point place, std::optional<std::size_t> except) const {
  return cellNear(Kind::SEAMAN, place, [&](std::size_t ship) {
    // An empty `except` differs from every index, so it rules out no ship.
    return except != ship && rules::freeCargoSlot(match_.rules, record_, ship);
  });
}

void CargoTokens::showDrop(Point place, BuildMove move) {
  droppedAt_ = place;
  redraw();
  // Cleared before the signal, so that a listener that redraws does not make tokens start from
  // this drop.
  droppedAt_.reset();
  match_.ownRecordChanged.emit(move);
}

}  // namespace velmora::game
