/*
 * Writes a line of the game twice, to the state's log and to the chat column on the left. One
 * function computes the column's area both for the constructor and for later resizes.
 */
#include "game/flow/game_log.h"

#include <algorithm>

#include "app/app_state.h"
#include "app/consts.h"
#include "app/line_breaks.h"
#include "game/places.h"
#include "platform/display/stage.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr double kWidth = 320;
constexpr double kNarrowWidth = 240;

Rect chatArea(const platform::Metrics& metrics, const app::Consts& consts) {
  // The column must fit beside the city cards: with 300 of room it is 240 wide, with 320 or more
  // it is 320, unless the device is a tablet.
  const double room = kCityCardsLeft - metrics.safe.left;
  const double top = metrics.safe.top + kBarHeight;
  return {metrics.safe.left, top, consts.isTablet() || room < kWidth ? kNarrowWidth : kWidth,
          metrics.full.bottom() - top};
}

}  // namespace

GameLog::GameLog(const Display& display, const app::Consts& consts, gs::VarkonGSClient& client,
                 const SeatViews& seats)
    : display_(display),
      chat_(display.kit, consts, client, display.layers.fg,
            {.area = chatArea(display.kit.stage.metrics(), consts),
             .isVertical = true,
             .showBubble = [&seats](const std::string& text, Seat seat) { seats.showBubble(seat, text); }}) {
  ui::onEveryResize(chat_.view(), [this, &consts](const platform::Metrics& metrics) {
    chat_.setArea(chatArea(metrics, consts));
  });
}

void GameLog::write(MsgType level, std::string text) {
  // The state's log takes the text before the chat's line breaking alters it.
  display_.kit.state.writeToLog(text);
  // The column is narrow, so a line often wraps between a count and its goods.
  chat_.writeLine(app::keepNumbersWithWords(text), level);
}

}  // namespace velmora::game
