/// The eight city cards, and what hangs on them: the first-player token and speech bubbles.
#pragma once

#include <deque>

#include "base/signal.h"
#include "game/board/city_card.h"

namespace velmora::game {

class CityCards {
 public:
  static constexpr Millis kTokenTime = platform::kDefaultTweenTime;

  explicit CityCards(const Display& display);

  CityCard& operator[](Seat seat) { return cards_[static_cast<std::size_t>(number(seat) - 1)]; }
  const CityCard& operator[](Seat seat) const { return cards_[static_cast<std::size_t>(number(seat) - 1)]; }

  void moveFirstPlayerToken(Seat holder) const;
  void hideFirstPlayerToken() const;
  void showBubble(Seat speaker, const std::string& text) const;

  Signal<Seat> tapped;

 private:
  const Display& display_;
  std::deque<CityCard> cards_;
  Image fptIcon_;
};

}  // namespace velmora::game
