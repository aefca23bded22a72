/*
 * Draws the card's fixed parts on a group of its own, the paper, and then builds the live parts in
 * order. Counts and facilities are given the paper, while cargo and workers get the surrounding
 * view, so their groups come after the paper there and lie over it.
 */
#include "game/card/player_card.h"

#include "app/app_state.h"
#include "game/card/card_layout.h"
#include "game/panels/panel.h"

namespace velmora::game {
namespace {

Group newPaper(const Display& display, const Group& view, Seat seat, const Callback& onClose) {
  Group paper = view.group();
  newPanelBase(display, paper, kPlayerCardSize);
  addCloseButton(display, paper, kPlayerCardSize, onClose);
  display.citySymbol(paper, seat, 42).at(card::kLeft + 52, card::kHeaderY);
  display
      .label(paper, display.cityName(seat),
             {.size = theme::messageTitleFontSize - 8,
              .width = 240,
              .align = Align::Left,
              .font = theme::headerFontName})
      .named("title")
      .at(card::kLeft + 80, card::kHeaderY);
  paper
      .rectAt(card::kIdleRow, {.fill = display.colorOf(seat).withAlpha(0.14),
                               .stroke = theme::cellFillBackgroundColor,
                               .strokeWidth = 1.5,
                               .cornerRadius = 10})
      .named("idleRow");
  return paper;
}

}  // namespace

// Members are built in the order of their declaration, and newPaper() already reads seat, so seat
// must stay first. Another seat's card shows no victory points unless the debug state is on.
PlayerCard::PlayerCard(const Display& display, Match& match, const Group& view, Seat itsSeat,
                       const PlayerCardListener& listener)
    : seat(itsSeat),
      paper(newPaper(display, view, seat, listener.onClose)),
      counts(display, paper, match.replica.find(seat)->stock, match.isOwn(seat) || display.kit.state.debug,
             listener.onPricesWanted),
      facilities(display, paper, *match.replica.find(seat),
                 match.isOwn(seat) ? listener.onCellTapped : nullptr),
      cargo(display, match, view, seat),
      workers(display, match, view, seat) {}

}  // namespace velmora::game
