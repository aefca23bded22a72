#include "game/flow/departure.h"

#include "app/core.h"
#include "game/places.h"
#include "gs/client/varkon_gs_client.h"
#include "screens/login_view.h"
#include "services/parse_integ.h"
#include "ui/message_box.h"
#include "ui/notices.h"

namespace velmora::game {
namespace {

/// Time for the last message to reach the server.
constexpr Millis kExitDelay = 100ms;
/// Time to read that the game was cancelled.
constexpr Millis kCancelDelay = 500ms;
/// Lets an alert finish closing first.
constexpr Millis kAfterAlert = 1ms;

}  // namespace

Departure::Departure(Table& table, app::Core& core, gs::VarkonGSClient& client,
                     services::ParseInteg& parseInteg)
    : table_(table),
      match_(table.match),
      core_(core),
      client_(client),
      parseInteg_(parseInteg),
      alerts_(core.stage),
      dialogs_(table.display.scene.view.group()) {}

void Departure::onHomeButton() {
  if (leaving_) return;
  if (match_.isUnderWay() && match_.gameParams.type != gs::gameType::Single) {
    ui::messageBox(core_, {.title = core_.i10l.text("exitActiveGameTitle"),
                           .text = core_.i10l.text("exitActiveGameText"),
                           .width = kMessageWidth,
                           .owner = dialogs_,
                           .onok = [this] { exitGame(); },
                           .oncancel = [] {}});
  } else if (match_.gameEnded && core_.user.isRegisteredAnonimously() && !core_.user.declinedFullRegistr()) {
    screens::showGameEndRegisterView(core_, dialogs_, [this] { exitGame(); });
  } else {
    ui::showLoading(core_, dialogs_);
    exitGame();
  }
}

void Departure::exitGame() {
  if (leaving_) return;
  if (match_.isCreator()) {
    client_.cancelGame();
    if (!match_.gameEnded) parseInteg_.quitGame();
  } else {
    client_.leaveGame();
  }
  if (match_.isUnderWay()) core_.character.submitQuit();
  // A game that is counted as quit must not go on to be counted as finished.
  table_.queue.stop();
  gotoMenuAfter(kExitDelay);
}

void Departure::onCancel(gs::msg::GameCancel::Reason reason) {
  if (leaving_ || match_.resultReceived) return;
  switch (reason) {
    case gs::msg::GameCancel::Reason::SeatTaken:
      return tellAndLeave("seatTakenOverTitle", "seatTakenOverText");
    case gs::msg::GameCancel::Reason::GameGone: return tellAndLeave("onGameDone", "onGameCancel");
    case gs::msg::GameCancel::Reason::Canceled: break;
  }
  table_.log.line(MsgType::CRITICAL, "onGameCancel");
  // The chat goes with the game before anyone could read the line. The notice outlasts the game, and stands
  // over the menu's title, clear of the mode buttons from which the player goes on.
  ui::notify(core_, {.text = core_.i10l.text("onGameCancel"), .place = ui::NoticePlace::BelowTop});
  gotoMenuAfter(kCancelDelay);
}

void Departure::onConnectionFailure(lobby::ConnectionFailure failure, const std::string& detail) {
  // Once the result is in, the host may simply have gone home.
  if (leaving_ || match_.resultReceived || alerts_.showing()) return;
  const auto giveUp = [this] { gotoMenuAfter(kAfterAlert); };
  const auto rejoin = [this] { client_.rejoinGame(); };
  platform::AlertOptions alert = lobby::connectionAlert(core_.i10l, failure, detail, giveUp, rejoin);
  // On the local network a joiner's server is the host's device, and a socket's error says nothing to a
  // player. "Reconnect" still serves one whose own link dropped while the host plays on.
  const gs::GameParams& params = match_.gameParams;
  const bool joinsOnTheLocalNetwork =
      params.type == gs::gameType::Multi && params.multi == gs::multiType::Local && !match_.isCreator();
  if (joinsOnTheLocalNetwork) alert.message = core_.i10l.text("hostGameLostText");
  alerts_.show(std::move(alert));
}

void Departure::close() {
  leaving_ = true;
  toMenu_.cancel();
  alerts_.dismiss();
  dialogs_.remove();
}

void Departure::gotoMenuAfter(Millis delay) {
  leaving_ = true;
  alerts_.dismiss();
  toMenu_ = core_.loop.after(delay, [this] { core_.navigator.gotoMainScreen(); });
}

void Departure::tellAndLeave(const char* titleKey, const char* textKey) {
  leaving_ = true;
  alerts_.dismiss();
  alerts_.show({.title = core_.i10l.text(titleKey),
                .message = core_.i10l.text(textKey),
                .buttons = {core_.i10l.text("OKButtonText")},
                .onButton = [this](int) { gotoMenuAfter(kAfterAlert); }});
}

}  // namespace velmora::game
