/*
 * Keeps the views of a seat in step with its record in the match: the city card, the ships and,
 * when it is open, the large player card. The update methods read the record afresh and pass its
 * values on, and those that take a seat do nothing if it has no record. One player card is open at
 * a time. It is attached to the node in `openCard_`, through which the other methods reach it.
 */
#include "game/seat_views.h"

#include "game/panels/price_list.h"
#include "game/places.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr double kClosedScale = 0.25;

}  // namespace

// The fleet is given the city cards, so these must be built before it. Members are built in the
// order of their declaration, whatever the order of this list.
SeatViews::SeatViews(const Display& display, Match& match, const SeaRoutes& routes)
    : cityCards(display),
      fleet(display, match, cityCards, routes),
      display_(display),
      match_(match),
      routes_(routes),
      cityTaps_(cityCards.tapped.on([this](Seat seat) { openPlayerCard(seat); })) {}

void SeatViews::showBubble(Seat speaker, const std::string& text) const {
  std::vector<Rect> symbols;
  symbols.reserve(rules::kSeats.size());
  for (const Seat seat : rules::kSeats) {
    symbols.push_back(
        Rect::centredOn(routes_.landmark(seat), {SeaRoutes::kSymbolSide, SeaRoutes::kSymbolSide}));
  }
  cityCards.showBubble(speaker, text, fleet.ownShipsAtRest(), symbols);
}

Millis SeatViews::updateCounts(Seat seat, Flight flight) {
  const rules::PlayerData* record = match_.replica.find(seat);
  if (record == nullptr) return 0ms;
  cityCards[seat].showStock(record->stock);
  PlayerCard* card = openCardOf(seat);
  // Tells how long the open card's counters take, or 0 when this seat's card is not the open one.
  return card != nullptr ? card->counts.update(flight) : 0ms;
}

void SeatViews::redrawSeat(Seat seat, Flight flight, std::optional<Point> newTileFrom) {
  const rules::PlayerData* record = match_.replica.find(seat);
  if (record == nullptr) return;
  updateCounts(seat, flight);
  cityCards[seat].showIdleWorkers(record->idle);
  fleet.redraw(seat, *record);
  if (PlayerCard* card = openCardOf(seat)) {
    card->facilities.redraw(newTileFrom);
    card->cargo.redraw();
    card->workers.redraw();
  }
}

void SeatViews::redrawAll() {
  for (const Seat seat : rules::kSeats) redrawSeat(seat);
}

void SeatViews::showIdleWorkers(Seat seat) {
  const rules::PlayerData* record = match_.replica.find(seat);
  if (record == nullptr) return;
  cityCards[seat].showIdleWorkers(record->idle);
  if (PlayerCard* card = openCardOf(seat)) card->workers.redraw();
}

void SeatViews::showCargo() {
  for (const auto& [seat, record] : match_.replica.players) fleet.redraw(seat, record);
  // All fleets have been redrawn, so the open card follows suit whichever seat it belongs to.
  if (auto* card = openCard_.attached<PlayerCard>()) card->cargo.redraw();
}

void SeatViews::openPlayerCard(Seat seat) {
  // A second tap on the same city only brings its card to the front, without replaying the
  // opening.
  if (isOpen(seat)) return openCard_.toFront();
  closePlayerCard();
  // The check comes after the closing, so a tap on a city that may not be opened still puts the
  // current card away. While trade results show, only the player's own card opens.
  if (match_.replica.find(seat) == nullptr || (match_.showingTradeResults && !match_.isOwn(seat))) return;

  openCard_ =
      display_.layers.panels.group().named("playerCard").at(playerCardArea(display_.safeArea()).centre());
  ui::pin(openCard_, ui::kRight);
  openCard_.attach<PlayerCard>(
      display_, match_, openCard_, seat,
      PlayerCardListener{.onClose = [this] { closePlayerCard(); },
                         .onPricesWanted = [this] { showTradeTable(display_); },
                         .onCellTapped = [this](CellRef cell) { cellTapped.emit(cell); }});
  display_.animate(openCard_.setScale(kClosedScale).setAlpha(0),
                   {.scale = 1, .alpha = 1, .easing = Easing::OutCubic});
}

void SeatViews::closePlayerCard() {
  // Emptying `openCard_` first means that updates no longer reach this card, and a new one can
  // open while it shrinks. The new name keeps the two apart in a search for "playerCard".
  const Group card = std::exchange(openCard_, {}).named("closingCard");
  // It no longer follows the record, so nothing on it may be touched while it shrinks.
  card.rect(kPlayerCardSize, {.fill = platform::kTransparent}).blockInput();
  display_.animate(card, {.scale = kClosedScale, .alpha = 0, .easing = Easing::OutCubic, .thenRemove = true});
}

PlayerCard* SeatViews::openCardOf(Seat seat) const {
  auto* card = openCard_.attached<PlayerCard>();
  // Another seat's card counts as none, so updates for one seat never touch the card of another.
  return card != nullptr && card->seat == seat ? card : nullptr;
}

}  // namespace velmora::game
