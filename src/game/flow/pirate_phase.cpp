/*
 * Lets the local player drag a token onto a rival's ship, and sends that ship as the move. The
 * token appears at the holder's city card, moves to the open sea and stays draggable until a drop
 * succeeds or end removes it. The ship's own sprite takes the pirate aboard later, when
 * PiratePlaced is played.
 */
#include "game/flow/pirate_phase.h"

#include "game/drag.h"
#include "game/places.h"
#include "ui/animations.h"

namespace velmora::game {
namespace {

constexpr double kTokenSide = 128;
constexpr Point kEntryOvershoot{0, 24};
constexpr Millis kEntryTime = 500ms;
/// Smaller in the hand, so that the ship under it can be seen.
constexpr double kHeldScale = 0.7;
constexpr double kAboardScale = 0.5;

}  // namespace

void PiratePhase::begin() {
  if (match_.owes(rules::Move::PlacePirate)) {
    handOverToken(*match_.curPlayerLocIndex);
    table_.log.line(MsgType::CRITICAL, "pirateMoveRequest");
  } else {
    table_.log.line(MsgType::INFO, "waitForPirateMove");
  }
}

void PiratePhase::handOverToken(Seat holder) {
  // Removes a token left from an earlier call, so that there is never a second one on the table.
  end();
  rules::takeUpPirate(match_.replica, holder);
  table_.seats.showIdleWorkers(holder);
  token_ = display_.workerFigure(display_.layers.flying, Kind::PIRATE, kTokenSide).named("pirateToken");
  token_.at(table_.seats.cityCards[holder].placeOfHead(Kind::PIRATE)).setAlpha(0);
  const auto explain = [this] { table_.help.showHelpBox({.key = "piratePhase"}); };
  ui::moveTransition(display_.kit, display_.scene, token_,
                     {.to = kOpenSea,
                      .by = kEntryOvershoot,
                      .alpha = 1,
                      .sound = Sound::popup,
                      .time = kEntryTime,
                      .onDone = explain});
  makeTokenDraggable();
}

void PiratePhase::makeTokenDraggable() {
  const auto goBack = [this] { display_.glide(token_, kOpenSea, {.scale = 1, .time = theme::defaultDelay}); };
  makeDraggable(display_, token_,
                {.allowed = [this] { return token_.alive(); },
                 .onPick = [this] { display_.animate(token_, {.scale = kHeldScale, .time = kPickUpTime}); },
                 .drop = [this](Point place, double) { return dropToken(place); },
                 .settle = goBack});
}

// Returns false, with nothing submitted, when no rival's ship is near; the token then stays with
// this phase for another try.
bool PiratePhase::dropToken(Point place) {
  const std::optional<ShipRef> ship = table_.seats.fleet.rivalNear(place);
  if (!ship) return false;
  table_.moves.submit(rules::PirateMove{*ship});
  // Emptying token_ leaves the figure to its flight: end can no longer remove it, and the drag's
  // check for a live token fails.
  const Image token = std::exchange(token_, {}).named("");
  display_.deliver(token, table_.seats.fleet.find(*ship)->view().toScreen(), {.scale = kAboardScale});
  display_.play(Sound::waterBlup);
  table_.help.hideHelpBox();
  return true;
}

void PiratePhase::play(const rules::PiratePlaced& message) {
  if (ShipSprite* sprite = table_.seats.fleet.find(message.ship)) sprite->takePirateAboard();
  // Cells count from 0 but are written from 1, so cell 2 reads as 3.
  table_.log.line(MsgType::IMPORTANT, "pirateSet", display_.cityName(message.ship.owner),
                  message.ship.cell + 1);
}

void PiratePhase::end() {
  token_.remove();
}

}  // namespace velmora::game
