#include "game/flow/pirate_phase.h"

#include "game/drag.h"
#include "game/places.h"
#include "ui/animations.h"

namespace velmora::game {
namespace {

constexpr double kTokenSide = 128;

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
  end();
  rules::takeUpPirate(match_.replica, holder);
  table_.seats.redrawSeat(holder);
  token_ = display_.workerFigure(display_.layers.flying, Kind::PIRATE, kTokenSide).named("pirateToken");
  token_.at(table_.seats.cityCards[holder].placeOfHead(Kind::PIRATE)).setAlpha(0);
  ui::moveTransition(
      display_.kit, display_.scene, token_,
      {.to = kOpenSea, .by = {0, 24}, .alpha = 1, .sound = Sound::popup, .time = 500ms, .onDone = [this] {
         table_.help.showHelpBox({.key = "piratePhase"});
       }});
  makeDraggable(
      display_, token_,
      {.allowed = [this] { return token_.alive(); },
       // Smaller in the hand, so that the ship under it can be seen.
       .onPick = [this] { display_.animate(token_, {.scale = 0.7, .time = 100ms}); },
       .drop = [this](Point place, double) { return dropToken(place); },
       .settle = [this] { display_.glide(token_, kOpenSea, {.scale = 1, .time = theme::defaultDelay}); }});
}

bool PiratePhase::dropToken(Point place) {
  const std::optional<ShipRef> ship = table_.seats.fleet.rivalNear(place);
  if (!ship) return false;
  table_.moves.submit(rules::PirateMove{*ship});
  const Image token = std::exchange(token_, {}).named("");
  display_.glide(token, table_.seats.fleet.find(*ship)->view().toScreen(),
                 {.scale = 0.5, .onComplete = [this, token] { display_.fadeAway(token); }});
  display_.play(Sound::waterBlup);
  table_.help.hideHelpBox();
  return true;
}

void PiratePhase::play(const rules::PiratePlaced& message) {
  end();
  if (ShipSprite* sprite = table_.seats.fleet.find(message.ship)) sprite->takePirateAboard();
  table_.log.line(MsgType::IMPORTANT, "pirateSet", display_.cityName(message.ship.owner),
                  message.ship.cell + 1);
}

void PiratePhase::end() {
  token_.remove();
}

}  // namespace velmora::game
