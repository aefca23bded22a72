/*
 * Ties the stage's back key, suspend, resume and exit signals to the navigator, the music, the
 * saved game and the session. A suspend notes the time, and the resume measures from it whether
 * the player was away long enough to count another play. The back key asks to exit at the menu and
 * returns there from other screens; in a game it first hides an overlay, and only without one asks
 * about quitting.
 */
#include "shell/life_cycle.h"

#include <fmt/core.h>

#include "app/scene_names.h"
#include "platform/native/activity_indicator.h"
#include "services/services.h"
#include "ui/message_box.h"

namespace velmora::shell {

using services::Events;

LifeCycle::LifeCycle(app::Core& core, services::Analytics& analytics, Session& session)
    : core_(core), analytics_(analytics), session_(session) {
  subscriptions_.push_back(core.stage.backKey.on([this] { onBackKey(); }));
  subscriptions_.push_back(core.stage.suspended.on([this] { onSuspend(); }));
  subscriptions_.push_back(core.stage.resumed.on([this] { onResume(); }));
  subscriptions_.push_back(core.stage.exiting.on([this] { onExit(); }));
  // The menu has nothing to leave but the app, so a field that has the keyboard there holds no one up.
  core.stage.input().setBackKeyFirst(
      [this] { return core_.navigator.currentScene() == scenes::MenuScreenName; });
}

LifeCycle::~LifeCycle() {
  // The stage outlives this object, and the function set in the constructor holds `this`, so an
  // empty one takes its place.
  core_.stage.input().setBackKeyFirst({});
}

void LifeCycle::onUnhandledError(const std::exception& error) {
  if (!core_.state.debug) return;
  fmt::print(stderr, "{}\n", error.what());
  core_.links.openMail({{"errorMessage", error.what()}});
}

void LifeCycle::onBackKey() {
  app::Navigator& navigator = core_.navigator;
  if (core_.state.popupShowing || navigator.currentScene().empty()) return;
  if (navigator.currentScene() == scenes::MenuScreenName) return core_.stage.requestExit();

  // Outside a game the way back is straight to the menu, with no look at overlays.
  app::ActivityScene* game = navigator.currentGame();
  if (game == nullptr) return navigator.gotoMainScreen();
  if (navigator.overlayShowing()) return navigator.hideOverlay(platform::Effect::ZoomInOutFade, 500ms);
  core_.state.popupShowing = true;
  LoadExitPopUp(*game);
}

// The game stays paused while the question is up: Cancel lets it go on, and OK leaves the ending
// to the game itself. The OK callback holds the game by reference, so the box must not outlive it.
void LifeCycle::LoadExitPopUp(app::ActivityScene& game) {
  core_.navigator.GamePause(true);
  ui::messageBox(core_, {.title = core_.i10l.text("QuitTitle"),
                         .text = core_.i10l.text("QuitMsg"),
                         .width = 240,
                         .owner = game.view,
                         .onok = [&game] { game.UserRequestedExitGame(); },
                         .oncancel = [this] { core_.navigator.GamePause(false); }});
}

void LifeCycle::onSuspend() {
  core_.state.suspended = true;
  core_.state.tSuspend = core_.loop.unixTime();
  // Without this, a suspend one second after a resume would leave the second try pending, and it
  // could start the music while the app is away.
  secondMusicTry_.cancel();
  core_.music.stopGameBackground();
  if (core_.externalAction.active()) {
    platform::setActivityIndicator(core_.stage, true);
  } else {
    core_.db.saveGame();
  }
  analytics_.logEvent(Events::sessionSuspend);
}

void LifeCycle::onResume() {
  core_.state.suspended = false;
  // The player's data is not loaded yet, and the start-up will do all of this once it is.
  if (core_.state.appStart) return;

  const auto secondsAway = core_.loop.unixTime() - core_.state.tSuspend;
  // With a limit of 300, an absence of 301 seconds counts as a new play and one of 300 does not.
  // An absence during an external action does not count, however long it was.
  if (!core_.externalAction.active() && secondsAway > core_.consts.externalTimeDiff) {
    // Counted before the refresh, which decides by the number of plays whether to show a prompt.
    core_.user.countPlay();
    session_.refreshSession();
    analytics_.logEvent(Events::sessionResume);
  }
  // Must come after the test above, which asks whether the action was still under way.
  core_.externalAction.endExternalActionState();
  // Another app's audio may take a moment to stop.
  resumeMusic();
  secondMusicTry_ = core_.loop.after(2s, [this] { resumeMusic(); });
}

void LifeCycle::resumeMusic() {
  core_.music.checkExtBGMusic();
  core_.music.resumeMusic();
}

void LifeCycle::onExit() {
  // The game is asked to end before the save, so that what it records on the way out can still be
  // kept.
  if (app::ActivityScene* game = core_.navigator.currentGame()) game->UserRequestedExitGame();
  core_.db.saveGame();
  analytics_.logEvent(Events::sessionExit);
}

}  // namespace velmora::shell
