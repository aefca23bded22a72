#include "game/board/city_cards.h"

#include <algorithm>

#include "game/places.h"

namespace velmora::game {
namespace {

constexpr int kTokenFrame = 8;
constexpr double kTokenSide = CityCard::kTokenSide;
constexpr Point kTokenPlace = CityCard::kTokenPlace;

constexpr Size kLargestBubbleText{260, 130};
constexpr Size kBubblePadding{12, 6};
constexpr double kBubbleBelow = 6;
constexpr double kBubbleAbove = 28;
/// How far out to sea a bubble may go to keep clear of what it must not cover, and by what steps.
constexpr double kFurthestBubble = 240;
constexpr double kBubbleStep = 8;
constexpr Millis kBubbleStay = 2500ms;
constexpr Millis kBubbleFade = 1500ms;

/// Centred on its origin. A short text keeps to one line, so that the bubble hugs it.
Group newBubble(const Display& display, const std::string& text) {
  Group bubble = display.layers.bubbles.group().named("bubble");
  ui::LabelOptions style{.size = theme::messageTextFontSize + 2, .color = theme::ColorVeryDarkGrey};
  const Text words = display.label(bubble, text, style);
  if (words.width() > kLargestBubbleText.width) {
    style.width = kLargestBubbleText.width;
    style.wrapHeight = kLargestBubbleText.height;
    ui::setLabel(display.kit, words, text, style);
  }
  bubble
      .rect({words.width() + 2 * kBubblePadding.width, words.height() + 2 * kBubblePadding.height},
            {.fill = theme::ColorWhite.withAlpha(0.85),
             .stroke = theme::transparentChatViewBackgroundColor,
             .strokeWidth = 4,
             .cornerRadius = 12})
      .toBack();
  return bubble;
}

}  // namespace

CityCards::CityCards(const Display& display) : display_(display) {
  for (const Seat seat : rules::kSeats)
    cards_.emplace_back(display, seat, [this, seat] { tapped.emit(seat); });
  fptIcon_ = display.icon(display.layers.cityCards, "products", kTokenFrame, kTokenSide);
  fptIcon_.named("fptIcon").at(kOpenSea).setAlpha(0);
}

void CityCards::moveFirstPlayerToken(Seat holder) const {
  for (const Seat seat : rules::kSeats) (*this)[seat].holdToken(seat == holder);
  const Group& card = (*this)[holder].view();
  if (!card) return;
  card.toFront();
  card.insertInPlace(fptIcon_);
  display_.glide(fptIcon_, kTokenPlace, {.alpha = 1, .time = kTokenTime, .easing = Easing::InOutQuad});
}

void CityCards::hideFirstPlayerToken() const {
  for (const CityCard& card : cards_) card.holdToken(false);
  display_.animate(fptIcon_, {.alpha = 0});
}

void CityCards::showBubble(Seat speaker, const std::string& text, const std::vector<Rect>& ships,
                           const std::vector<Rect>& symbols) const {
  const CityCard& card = (*this)[speaker];
  if (!card.view()) return;
  const Group bubble = newBubble(display_, text);
  const Size size = bubble.size();
  const Point centre = card.view().position();
  const Rect& safe = display_.safeArea();
  // Below a card of the lower row there is no screen left, so the bubble goes over its plaque.
  const double seaward = card.seaward();
  const double clearance = CityCard::kSide / 2 + (seaward > 0 ? kBubbleBelow : kBubbleAbove);
  const double top = centre.y + seaward * (clearance + size.height / 2) - size.height / 2;
  const auto at = [&](double left, double out) {
    const double inside = std::clamp(left, safe.left + kGap, safe.right() - kGap - size.width);
    return Rect{inside, top + seaward * out, size.width, size.height};
  };
  // Nor does the bubble cover another card, nor leave the screen; it may cover its own.
  std::vector<Rect> cards;
  for (const CityCard& each : cards_) {
    if (each.view() && &each != &card) cards.push_back(each.view().screenBounds());
  }
  const auto onScreen = [&](const Rect& place) {
    return place.top >= safe.top && place.bottom() <= safe.bottom() &&
           std::ranges::none_of(cards, [&](const Rect& area) { return place.overlaps(area); });
  };
  // What a place hides: any ship counts above all symbols.
  const auto hides = [&](const Rect& place) {
    const auto count = [&](const std::vector<Rect>& areas) {
      return std::ranges::count_if(areas, [&](const Rect& area) { return place.overlaps(area); });
    };
    return count(ships) * std::ssize(symbols) + count(symbols);
  };
  // By its card, from its left edge, its right or its middle; then a little further out to sea, or over
  // the card itself.
  const double lefts[] = {centre.x - CityCard::kSide / 2, centre.x + CityCard::kSide / 2 - size.width,
                          centre.x - size.width / 2};
  Rect place = at(lefts[0], 0);
  auto hidden = hides(place);
  for (int step = 1; step * kBubbleStep <= kFurthestBubble && hidden > 0; ++step) {
    for (const double away : {step * kBubbleStep, -step * kBubbleStep}) {
      for (const double left : lefts) {
        const Rect other = at(left, away);
        if (!onScreen(other) || hides(other) >= hidden) continue;
        place = other;
        hidden = hides(other);
      }
    }
  }
  bubble.at(place.centre());
  display_.animate(bubble, {.alpha = 0, .time = kBubbleFade, .delay = kBubbleStay, .thenRemove = true});
}

}  // namespace velmora::game
