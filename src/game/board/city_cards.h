/// The eight city cards, and what hangs on them: the first-player token and speech bubbles.
#pragma once

#include <deque>
#include <vector>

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
  /// Under the speaker's card, or over its plaque where there is no room below. Where that would cover any
  /// of `ships`, or else of `symbols`, it goes beside or further out to sea, if the screen has room there
  /// that covers fewer and no other card.
  void showBubble(Seat speaker, const std::string& text, const std::vector<Rect>& ships = {},
                  const std::vector<Rect>& symbols = {}) const;

  Signal<Seat> tapped;

 private:
  const Display& display_;
  std::deque<CityCard> cards_;
  Image fptIcon_;
};

}  // namespace velmora::game
