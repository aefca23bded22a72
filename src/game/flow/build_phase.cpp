/*
 * Leads the local player through a build phase, from begin() to submit() or end(). A chain of help
 * boxes and delays opens the own card and suggests a purchase; meanwhile taps on cells lead to a
 * tile's card or the panel, and from there through onTileTapped() to buy(). match_.building marks
 * the phase as running, and the delayed steps test it again, because the phase may have ended in
 * the wait. Moves change the own record directly, and submit() sends it on.
 */
#include "game/flow/build_phase.h"

#include <algorithm>
#include <utility>

#include "app/app_state.h"
#include "game/panels/build_panel.h"
#include "game/places.h"
#include "rules/build_moves.h"
#include "ui/message_box.h"

namespace velmora::game {

BuildPhase::BuildPhase(Table& table, const Node& submitButton)
    : table_(table),
      match_(table.match),
      display_(table.display),
      submitButton_(submitButton.setAlpha(0)),
      changes_(match_.ownRecordChanged.on([this](BuildMove move) { onRecordChanged(move); })),
      cellTaps_(table.seats.cellTapped.on([this](CellRef cell) { onCellTapped(cell); })) {}

void BuildPhase::begin() {
  table_.help.hideHelpBox();
  if (match_.ownRecord() == nullptr || !match_.owes(rules::Move::Build)) return;
  match_.building = true;
  mayBuild_ = true;
  rules::beginBuildPhase(*match_.ownRecord());
  display_.animate(submitButton_, {.alpha = 1});
  const auto goOn = [this] { display_.after(theme::defaultDelay, [this] { openOwnCard(); }); };
  table_.help.showHelpBox({.key = "buildPhase", .onClose = goOn});
}

void BuildPhase::openOwnCard() {
  if (!match_.building) return;
  table_.seats.openPlayerCard(*match_.curPlayerLocIndex);
  display_.after(theme::defaultDelay, [this] { introduceCard(); });
}

void BuildPhase::introduceCard() {
  if (!match_.building) return;
  table_.help.showHelpBox({.key = match_.progress().turn() == 2 ? "postProduce" : "playerCardIntro",
                           .onClose = [this] { suggestPurchase(); }});
}

void BuildPhase::suggestPurchase() {
  const bool isBrowsing = buildPanel_ || table_.help.showsBuildingCard();
  // A player who is already looking at tiles is not interrupted, and only the first turn has this
  // hint.
  if (!mayBuy() || isBrowsing || match_.progress().turn() != 1) return;
  const rules::WorkerCounts& idle = match_.ownRecord()->idle;
  // The hint names the first kind, in the order of kFacilityKinds, with an idle worker; with none
  // idle there is no hint.
  const auto* kind = std::ranges::find_if(rules::kFacilityKinds, [&](Kind each) { return idle[each] > 0; });
  if (kind == rules::kFacilityKinds.end()) return;
  table_.help.showHelpBox(
      {.key = "preBuild",
       .text = display_.text("preBuildHelpText", display_.workerInText(*kind), display_.areaName(*kind))});
}

void BuildPhase::onRecordChanged(BuildMove move) {
  table_.seats.redrawSeat(*match_.curPlayerLocIndex, Flight::None);
  if (move == BuildMove::WorkerAssigned) table_.help.showHelpBox({.key = "postAssign"});
  if (move == BuildMove::CargoLoaded) table_.help.showHelpBox({.key = "assignPortToShip"});
  if (move == BuildMove::TargetSet) table_.help.showHelpBox({.key = "postPortAssign"});
}

void BuildPhase::onCellTapped(CellRef cell) {
  const rules::FacilitySlot& slot = match_.ownRecord()->facilities(cell.type)[cell.cell];
  if (slot.built()) return showCard({cell.type, slot.id});
  // The handle itself is tested here, not panelOpen_, which turns false as soon as the fade
  // begins.
  if (mayBuy() && !buildPanel_) openPanel(cell);
}

void BuildPhase::openPanel(CellRef cell) {
  const BuildPanelListener listener{
      .onTile = [this, cell](TileRef tile, Point place) { onTileTapped(cell, tile, place); },
      .onClose = [this] { closePanel(); },
      .onArrived = [this] { explainPanel(); }};
  panelOpen_ = true;
  buildPanel_ =
      newBuildPanel(display_, match_.gameTiles[cell.type], *match_.ownRecord(), cell.type, listener);
}

void BuildPhase::explainPanel() {
  // On the side of the list that is free until a tile is tapped.
  const bool showsCards = display_.kit.state.showBuildingHelp;
  // With cards shown, the box keeps a box's width and a gap from the card area's left edge;
  // otherwise it goes by the panel's own edge.
  const double beside =
      showsCards ? kBuildingCardArea.left + kHelpBoxWidth + kGap : buildPanel_.bounds().left;
  table_.help.showHelpBox({.key = "buildPanel", .beside = beside});
}

void BuildPhase::onTileTapped(CellRef cell, TileRef tile, Point place) {
  // A panel that is fading out may still be tapped; panelOpen_ is false by then.
  if (!mayBuy() || !panelOpen_) return;
  const Callback build = [this, cell, tile, place] { buy(cell, tile, place); };
  if (!display_.kit.state.showBuildingHelp) return build();
  // The card offers the purchase and build runs from there, so buy() must test everything again:
  // the record may have changed since.
  showCard(tile, Purchase{rules::canPurchase(match_.rules, *match_.ownRecord(), tile), build});
}

void BuildPhase::showCard(TileRef tile, const std::optional<Purchase>& purchase) {
  const int supply = rules::startSupply(match_.rules, match_.progress().ring().size(), tile);
  table_.help.showFacilityHelpBox(tile, supply, purchase);
}

void BuildPhase::buy(CellRef cell, TileRef tile, Point from) {
  if (!mayBuy() || !rules::buyTile(match_.rules, *match_.ownRecord(), tile, cell.cell)) return;
  // One purchase to a phase; begin() sets this again.
  mayBuild_ = false;
  table_.seats.redrawSeat(*match_.curPlayerLocIndex, Flight::Animated, from);
  closePanel();
  // Hidden first, so that the postBuild box below is not closed with the older one.
  table_.help.hideHelpBox();
  const std::string worker = display_.workerInText(tile.type);
  table_.help.showHelpBox(
      {.key = "postBuild",
       .text = display_.text("postBuildHelpText", display_.tileName(tile), worker, worker),
       .beside = playerCardArea(display_.safeArea()).left});
}

void BuildPhase::closePanel() {
  // The tile's card goes even without a panel, since a built cell opens one on its own.
  table_.help.hideFacilityHelpBox();
  // Starting the fade afresh on every press would leave an unseen panel over the board.
  if (!std::exchange(panelOpen_, false)) return;
  // An opening panel may still be moving, and must not go on against the fade.
  buildPanel_.cancelAnimations();
  display_.fadeAway(buildPanel_);
}

void BuildPhase::submit() {
  if (!match_.building) return;
  const Seat seat = *match_.curPlayerLocIndex;
  rules::PlayerData& record = *match_.ownRecord();
  const rules::Ring& ring = match_.progress().ring();
  switch (rules::finishBuildPhase(ring, record)) {
    // A refusal leaves building set, so the player can change the record and submit again.
    case rules::SubmitResult::NoFunds:
      return refuse("noFundsTitle",
                    display_.text("noFundsText", rules::shippingCost(ring, record), record.gold()));
    case rules::SubmitResult::NoShipDestination:
      return refuse("noShipDestTitle", display_.text("noShipDestText"));
    case rules::SubmitResult::Ready: break;
  }
  table_.seats.redrawSeat(seat);
  table_.moves.submit(rules::BuildRecord{seat, record});
  end();
}

void BuildPhase::end() {
  // The exchange lets the cleanup run once per phase. With building false, a worker being dragged
  // slips from the finger at its next touch event, as its allowed() asks for it.
  if (!std::exchange(match_.building, false)) return;
  display_.animate(submitButton_, {.alpha = 0});
  closePanel();
  if (table_.seats.isOpen(*match_.curPlayerLocIndex)) table_.seats.closePlayerCard();
  table_.help.hideHelpBox();
}

void BuildPhase::refuse(const char* titleKey, std::string text) const {
  ui::messageBox(display_.kit, {.title = display_.text(titleKey),
                                .text = std::move(text),
                                .width = kMessageWidth,
                                .owner = display_.scene.view});
}

}  // namespace velmora::game
