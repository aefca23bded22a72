/*
 * Lays a translucent bar across the top of the window, with the turn and three counters lined up
 * from the right. Values come in through show(), which passes each on to its own updater and
 * leaves a counter alone when the record has no value for it. Each updater also decides whether
 * its number is one that ends the game, and Cell::update() then raises the alarm.
 */
#include "game/panels/hud.h"

#include <fmt/format.h>

#include "app/asset_loader.h"
#include "base/text.h"
#include "game/places.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr double kBarAlpha = 0.7;
constexpr Size kPlaque{140, 50};
constexpr double kPlaquePitch = 146;
constexpr double kIconSide = 42;
constexpr Point kIconPlace{42, -1};
/// In the alarm look it lights the plaque up, so that the red number can be read.
constexpr Rect kAlarmInlay{-62, -19, 124, 35};
constexpr double kFontSize = theme::messageTextFontSize + 4;

/// Places count from the right.
Point plaquePlace(int place) {
  // Place 0 is centred at -70 and place 1 at -216, which leaves 6 units between two plaques.
  return {-kPlaque.width / 2 - kPlaquePitch * place, 0};
}

}  // namespace

Hud::Hud(const Display& display, Callback onBankTapped) : display_(display) {
  const Group view = display.layers.fg.group().named("hud");
  const Image bar =
      display.kit.assets.NewImage(view, "bar").setAlpha(kBarAlpha).setPart(platform::Part::Cover);
  const Group row = view.group();
  ui::onEveryResize(view, [bar, row](const platform::Metrics& metrics) {
    // The bar spans the whole window, while the row below keeps to the safe area, so that an inset
    // at the screen's edge cuts off no plaque.
    bar.setSize({metrics.full.width, kBarHeight})
        .at(metrics.full.centre().x, metrics.safe.top + kBarHeight / 2);
    row.at(metrics.safe.right() - 12, metrics.safe.top + 30);
  });

  display.kit.assets.NewImageRect(row, "buttonBG", 1, kPlaque)
      .at(plaquePlace(3))
      .setPart(platform::Part::Frame);
  turnDisplay_ =
      Counter(display, row, "turn", plaquePlace(3) + Point{0, -2},
              {.size = kFontSize, .color = theme::headerTextColor, .width = 108, .embossed = false});

  vpBankCell_ = newCell(row, 2, "vpBank");
  display.goodsIcon(vpBankCell_.view, GP::VP, kIconSide).at(kIconPlace);
  vpBankCell_.view.onTap(std::move(onBankTapped));
  pplBankCell_ = newCell(row, 1, "workersLeft");
  display.workerFigure(pplBankCell_.view, Kind::BUILDER, kIconSide).at(kIconPlace);
  pirateVPCell_ = newCell(row, 0, "pirateHaul");
  display.workerFigure(pirateVPCell_.view, Kind::PIRATE, kIconSide).at(kIconPlace);
  show({});
}

void Hud::show(const rules::TopBar& values) {
  // Before the first turn the bar reads turn 1, and the workers' counter is left as it is.
  updateTurn(std::max(values.turn, 1));
  if (values.turn > 0) updateBarPpl(values.workersLeft);
  if (values.vpBank) updateBarVP(*values.vpBank);
  if (values.pirate) updateBarPirate(values.pirate->vp, values.pirate->target);
}

void Hud::updateTurn(int turn) const {
  turnDisplay_.set(display_.text("turn") + " " + GroupDigits(turn));
}

void Hud::updateBarVP(int bank) {
  // An overdrawn bank ends the game just as an empty one does.
  vpBankCell_.update(std::to_string(bank), bank <= 0);
}

void Hud::updateBarPpl(int workersLeft) {
  pplBankCell_.update(std::to_string(workersLeft), workersLeft <= 0);
}

void Hud::updateBarPirate(int vp, int target) {
  // A haul of 19 with a target of 20 reads "19/20" and is still calm; "20/20" sets off the alarm.
  pirateVPCell_.update(fmt::format("{}/{}", vp, target), target <= vp);
}

Hud::Cell Hud::newCell(const Group& row, int place, const std::string& name) const {
  const Group view = row.group().named(name).at(plaquePlace(place));
  display_.kit.assets.NewImageRect(view, "buttonBG", 1, kPlaque).setPart(platform::Part::Frame);
  // Braces evaluate their items from left to right, so the inlay is created before the counter and
  // lies under its digits. Keep the members of Cell in this order.
  return {view,
          view.rectAt(kAlarmInlay, {.fill = theme::yellowColor, .cornerRadius = 5}).named("alarm").hide(),
          Counter(display_, view, "count", {-17, -2},
                  {.size = kFontSize, .color = theme::headerTextColor, .width = 74, .embossed = false})};
}

void Hud::Cell::update(std::string text, bool endsTheGame) {
  count.set(std::move(text));
  // The alarm is one-way: later values change the number, but not its colour or the inlay.
  if (!endsTheGame) return;
  count.setColor(theme::redColor);
  alarm.show();
}

}  // namespace velmora::game
