/*
 * Shows a seat's stock as icons with counts, and turns differences in it into flying icons. The
 * constructor builds the purses and the goods, then calls update() once to fill them in. From then
 * on update() compares the live stock with the value last noted for each position, and either sets
 * the count at once or leaves that to fly(), whose icons set it on landing. Nothing here watches
 * the stock, so a change shows only after a call of update().
 */
#include "game/card/stock_counts.h"

#include <algorithm>
#include <cstdlib>

#include "game/card/card_layout.h"

namespace velmora::game {
namespace {

constexpr double kPurseWidth = 92;
constexpr double kFlightIconSide = 64;
constexpr Point kGainFrom{-200, -200};
constexpr Point kLossTo{200, -200};
constexpr Millis kFlightTime = 500ms;
constexpr Millis kFlightSpacing = 300ms;
/// A server may send any count at all.
constexpr int kMostIcons = 20;

void addHeading(const Display& display, const Group& card, const char* key, GP over, double width) {
  const Rect cell = card::goodsCell(over);
  display.label(card, display.text(key), {.size = 18, .width = width, .align = Align::Left})
      .at(cell.left + 4, cell.top - card::kHeadingRise);
}

/// The production chain: wool makes cloth, and cloth and a dye make the finished good above that dye.
void addArrows(const Display& display, const Group& card) {
  constexpr double kSide = 16;
  // Against the column's right edge, clear of a heading as wide as it may be.
  constexpr double kUpInset = kSide / 2 + 1;
  const auto addArrow = [&](Point place, double rotation) {
    display.icon(card, "back", 1, kSide).at(place).setRotation(rotation).setAlpha(0.8);
  };
  for (const GP good : rules::kGoods) {
    const Rect cell = card::goodsCell(good);
    if (good == GP::CLOTH) addArrow({cell.right() + 1, cell.centre().y}, 180);
    // Goods from WOOL on in the enum get an arrow up, so its order matters here.
    if (good >= GP::WOOL) addArrow({cell.right() - kUpInset, cell.top - card::kHeadingRise}, 90);
  }
}

}  // namespace

StockCounts::StockCounts(const Display& display, const Group& card, const rules::Stock& stock, bool showsVP,
                         const Callback& onPricesWanted)
    : display_(display), stock_(stock) {
  const double right = card::kLeft + card::kWidth;
  addPurse(card, GP::GOLD, right - kPurseWidth + 8, onPricesWanted);
  // Purses stand side by side from the right edge: gold starts 92 - 8 = 84 units from it, the
  // victory points 184 - 8 = 176.
  if (showsVP) addPurse(card, GP::VP, right - 2 * kPurseWidth + 8, onPricesWanted);
  addGoods(card);
  // The cells start at value 0 and the counters at "0", so an empty position needs no setting.
  update(Flight::None);
}

void StockCounts::addPurse(const Group& card, GP position, double x, const Callback& onTap) {
  constexpr double kIconSide = 40;
  const Group purse =
      card.group().named(position == GP::GOLD ? "gold" : "vp").at(x, card::kHeaderY).onTap(onTap);
  productLine_[position] = {display_.goodsIcon(purse, position, kIconSide).setX(kIconSide / 2),
                            Counter(display_, purse, numbered("count", number(position)), {kIconSide + 3, 0},
                                    {.size = theme::messageTextFontSize + 8,
                                     .width = kPurseWidth - kIconSide - 6,
                                     .align = Align::Left})};
}

void StockCounts::addGoods(const Group& card) {
  constexpr double kBeforeArrow = 62;
  addHeading(display_, card, "cloth", GP::CLOTH, card::kColumnPitch - 8);
  addHeading(display_, card, "fg", GP::FG1, 3 * card::kColumnPitch);
  addHeading(display_, card, "wool", GP::WOOL, kBeforeArrow);
  addHeading(display_, card, "dye", GP::DYE1, kBeforeArrow);
  addArrows(display_, card);
  for (const GP good : rules::kGoods) {
    const Point place = card::goodsIconPlace(good);
    productLine_[good] = {display_.goodsIcon(card, good, card::kGoodsSide).at(place),
                          Counter(display_, card, numbered("count", number(good)), place + Point{36, 2},
                                  {.size = theme::messageTextFontSize + 4, .width = 26})};
  }
}

Millis StockCounts::update(Flight flight) {
  Millis longest{0};
  for (const GP position : rules::kPositions) {
    Cell& cell = productLine_[position];
    // The new value is noted before anything flies, so a second update() in mid-flight adds only
    // the further change: 3 to 5 sends two icons, and a following 6 just one more.
    const int change = stock_[position] - std::exchange(cell.value, stock_[position]);
    // The victory points have no icon on a card that hides them, and are passed over.
    if (change == 0 || !cell.icon) continue;
    if (flight == Flight::Animated) {
      longest = std::max(longest, fly(position, change));
    } else {
      cell.count.set(cell.value);
    }
  }
  return longest;
}

Millis StockCounts::fly(GP position, int change) const {
  const Cell& cell = productLine_[position];
  const bool gain = change > 0;
  // The card may be gone before the icons are, so they hold nothing of it but handles.
  const Callback launch = [&display = display_, &value = stock_[position], cell, position, gain] {
    if (!cell.icon) return;
    const Point place = cell.icon.toScreen();
    const Image icon = display.goodsIcon(display.layers.flying, position, kFlightIconSide).named("flight");
    icon.at(gain ? place + kGainFrom : place).setAlpha(gain ? 0 : 1);
    display.play(position == GP::GOLD ? Sound::coin : Sound::prod);
    // Each landing sets the whole current stock, so from 2 to 5 the count jumps to 5 with the
    // first of three icons.
    display.glide(icon, gain ? place : place + kLossTo,
                  {.alpha = gain ? 1 : 0,
                   .time = kFlightTime,
                   .easing = gain ? Easing::OutQuad : Easing::InQuad,
                   .thenRemove = true,
                   .onComplete = [count = cell.count, &value] { count.set(value); }});
  };
  const int icons = std::min(std::abs(change), kMostIcons);
  for (int icon = 0; icon < icons; ++icon) display_.after(kFlightSpacing * icon, launch);
  // The last icon starts (icons - 1) spacings in: three take 2 * 300 + 500 = 1100 ms, and the
  // most, 20, take 6200 ms. update() passes no zero change, so there is at least one.
  return kFlightSpacing * (icons - 1) + kFlightTime;
}

}  // namespace velmora::game
