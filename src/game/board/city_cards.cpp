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
  const Group& card = (*this)[holder].view();
  if (!card) return;
  card.toFront();
  card.insertInPlace(fptIcon_);
  display_.glide(fptIcon_, kTokenPlace, {.alpha = 1, .time = kTokenTime, .easing = Easing::InOutQuad});
}

void CityCards::hideFirstPlayerToken() const {
  display_.animate(fptIcon_, {.alpha = 0});
}

void CityCards::showBubble(Seat speaker, const std::string& text, const std::vector<Rect>& keepClear) const {
  const CityCard& card = (*this)[speaker];
  if (!card.view()) return;
  const Group bubble = newBubble(display_, text);
  const Size size = bubble.size();
  const Point centre = card.view().position();
  const Rect& safe = display_.safeArea();
  const double left = std::min(centre.x - CityCard::kSide / 2, safe.right() - kGap - size.width);
  // Below a card of the lower row there is no screen left, so the bubble goes over its plaque.
  const double seaward = card.seaward();
  const double clearance = CityCard::kSide / 2 + (seaward > 0 ? kBubbleBelow : kBubbleAbove);
  Rect place{left, centre.y + seaward * (clearance + size.height / 2) - size.height / 2, size.width,
             size.height};
  // Out to sea past whatever it must not cover, one thing at a time.
  const Rect first = place;
  for (auto covered = std::ranges::find_if(keepClear, [&](const Rect& area) { return place.overlaps(area); });
       covered != keepClear.end();
       covered = std::ranges::find_if(keepClear, [&](const Rect& area) { return place.overlaps(area); })) {
    place.top = seaward > 0 ? covered->bottom() + kBubbleBelow : covered->top - kBubbleBelow - size.height;
    if (place.top < safe.top || place.bottom() > safe.bottom()) {
      place = first;
      break;
    }
  }
  bubble.at(place.centre());
  display_.animate(bubble, {.alpha = 0, .time = kBubbleFade, .delay = kBubbleStay, .thenRemove = true});
}

}  // namespace velmora::game
