/*
 * Offers the workers as a row of tappable figures, above a place that the bid controls and the
 * pick hint share. show() comes first: it puts both of these away and rebuilds the offer, after
 * which askForBid() or alertPlayerToPickWorker() brings up its own part. Bids and picks leave as
 * signals, and update() then takes the hired workers off the row. The callbacks hold `this`, so
 * the panel must stay at its address while its nodes live.
 */
#include "game/panels/game_bid_panel.h"

#include <algorithm>

#include "app/app_state.h"
#include "game/panels/panel.h"
#include "game/places.h"
#include "ui/button.h"

namespace velmora::game {
namespace {

/// Low enough to leave both rows of city cards in view.
constexpr Size kSize{660, 304};
constexpr double kSlide = 20;
constexpr double kOfferY = 4;
constexpr double kOfferPitch = 152;
constexpr double kFigureSide = 104;
constexpr double kBottomRowY = 102;
constexpr double kControlScale = 0.75;
constexpr double kHiredScale = 0.6;
constexpr Millis kHiredFade = 150ms;

}  // namespace

GameBidPanel::GameBidPanel(const Display& display)
    : display_(display), view_(display.layers.panels.group().named("bidPanel").setAlpha(0)) {
  makeMovable(newPanelBase(display, view_, kSize), view_);
  addTitle(display, view_, kSize, display.text("workerBidPanelLabel"));
  offerRow_ = view_.group().setY(kOfferY);
  hint_ = display.label(view_, display.text("pickWorkerDesc"),
                        {.size = theme::messageTextFontSize + 4, .color = theme::darkRedColor, .width = 600});
  hint_.named("pickHint").setY(kBottomRowY);
  buildBidRow();
}

void GameBidPanel::buildBidRow() {
  bidRow_ = view_.group().named("bidRow").setY(kBottomRowY);
  display_.label(bidRow_, display_.text("bid") + ":", {.size = 32, .width = 96, .align = Align::Right})
      .setX(-208);
  bid_ = Counter(display_, bidRow_, "amount", {-172, 0}, {.size = theme::titleFontSize, .width = 64});
  display_.goodsIcon(bidRow_, GP::GOLD, 40).setX(-116);
  const auto skin =
      platform::Sheet::grid(std::string(theme::controlsDir) + "stepperSheet.png", {204, 94}, 5, 5);
  stepper_ =
      platform::Stepper::create(bidRow_, {.skin = skin, .onChange = [this](int value) { bid_.set(value); }});
  stepper_.setScale(kControlScale * 0.9);
  // The amount is read at the click. The row stays up afterwards, until endBid() hides it.
  const auto send = [this] { bidMade.emit(stepper_.value()); };
  ui::newDefaultButton(display_.kit, bidRow_, "bid", send, kControlScale).setX(192);
}

void GameBidPanel::show(const rules::WorkerOfferView& offer) {
  endBid();
  // A fade still running from the last pick would otherwise go on changing the alpha set below.
  hint_.cancelAnimations();
  hint_.setAlpha(0);
  offerRow_.clear();
  const auto kinds = std::ranges::count_if(offer.vals, [](int count) { return count > 0; });
  // Centres the row on the panel: three kinds start at -152 and go on at 0 and 152, while a single
  // kind stands at 0.
  double x = -kOfferPitch * static_cast<double>(kinds - 1) / 2;
  for (const Kind kind : rules::kWorkerKinds) {
    if (!offer.offers(kind)) continue;
    addOffered(kind, offer.vals[kind], x);
    x += kOfferPitch;
  }

  Point place = kOpenSea;
  if (display_.kit.state.showHelp) {
    // Leaves room for the help box with a gap on either side. With the safe area starting at 0 the
    // panel's middle moves from 620 to 8 + 320 + 8 + 330 = 666, so its left edge is at 336.
    place.x = std::max(place.x, display_.safeArea().left + kHelpBoxWidth + 2 * kGap + kSize.width / 2);
  }
  view_.at(place + Point{kSlide, 0}).toFront();
  display_.glide(view_, place, {.alpha = 1, .time = kSlideTime});
}

void GameBidPanel::addOffered(Kind kind, int count, double x) {
  const Group view = offerRow_.group().named(numbered("offer", number(kind))).setX(x);
  display_.label(view, display_.workerName(kind), {.width = kOfferPitch - 16}).setY(-64);
  const Image figure = display_.workerFigure(view, kind, kFigureSide).at(-14, 6);
  const Counter counter(display_, view, "count", {52, 28},
                        {.size = theme::messageTitleFontSize, .width = 44});
  counter.set(count);
  view.blockInput().onTap([this, kind] { workerTapped.emit(kind); });
  offered_[kind] = {view, figure, counter};
}

void GameBidPanel::hide() {
  endBid();
  // The figures are cleared only once the panel has faded, so that they do not vanish ahead of it.
  display_.animate(view_, {.alpha = 0, .onComplete = [this] { offerRow_.clear(); }});
}

double GameBidPanel::leftEdge() const {
  return view_.x() - kSize.width / 2;
}

void GameBidPanel::askForBid(int gold) {
  // The value goes to 0 before the maximum changes, so it never exceeds a smaller purse. Negative
  // gold counts as none.
  stepper_.setValue(0);
  stepper_.setMaximum(std::max(gold, 0));
  bid_.set(0);
  bidRow_.show();
}

void GameBidPanel::alertPlayerToPickWorker() {
  view_.toFront();
  display_.animate(hint_, {.alpha = 1});
}

void GameBidPanel::endPick() {
  display_.animate(hint_, {.alpha = 0});
}

void GameBidPanel::update(Kind kind, int remaining, Point card) {
  const Offered& offered = offered_[kind];
  // A kind that has never been offered has an empty entry, and nothing flies for it.
  if (!offered.view) return;
  // A second figure starts on the flying layer exactly over the one in the row, which stays behind
  // for the workers that remain.
  const Image hired =
      display_.workerFigure(display_.layers.flying, kind, kFigureSide).at(offered.figure.toScreen());
  display_.deliver(hired, card, {.scale = kHiredScale, .easing = Easing::InOutQuad}, kHiredFade);
  if (remaining > 0) {
    offered.count.set(remaining);
  } else {
    // While it fades, the last figure can neither be tapped again nor be found by its name.
    display_.fadeAway(offered.view.named("").onTap({}));
  }
}

}  // namespace velmora::game
