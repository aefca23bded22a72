/*
 * Loads the player's data at launch, then refreshes what hangs on the remote configuration, which
 * is done again after a long absence. Each refresh loads that configuration first; its callback
 * logs the user in, takes in the saved rules table and picks the prompts. `promoShownToUser` links
 * these steps: a refresh clears it, a due review sets it, and a promotion is shown only while it
 * is clear.
 */
#include "shell/session.h"

#include "app/scene_names.h"
#include "base/json.h"
#include "services/services.h"
#include "shell/meta_data.h"
#include "ui/notices.h"

namespace velmora::shell {

Session::Session(app::Core& core, services::Services& services, const gs::varkonGSManager& gs)
    : core_(core), services_(services), gs_(gs), storageAlerts_(core), timers_(core.loop) {
  applyLanguage();
}

void Session::initData(Callback onReady) {
  services_.analytics.init();
  core_.db.loadGame();
  // Applied again, because the constructor chose a language before the player's data were loaded.
  // It also comes before the damage alerts, so that they are worded in the right one.
  applyLanguage();
  storageAlerts_.tellOfDamage();
  core_.music.init();
  // The refresh is put off, so `initData` returns before `onReady` is called.
  timers_.after(100ms, [this, onReady = std::move(onReady)] { refreshSession(onReady); });
}

void Session::refreshSession(Callback onDone) {
  core_.state.promoShownToUser = false;
  services_.appsRemoteDataReader.Load([this, onDone = std::move(onDone)] {
    onConfigured();
    if (onDone) onDone();
  });
}

void Session::applyLanguage() {
  core_.i10l.updateLanguage();
  core_.stage.setLanguage(std::string(app::languageTag(core_.i10l.currentLanguage())));
}

void Session::onConfigured() {
  // The answer arrives through the callback, and nothing below waits for it or relies on it.
  core_.user.SilentLogin([this](const Json& answer) { onUserLoginCB(answer); });
  takeSavedMetaData(core_, gs_.holdsHostsMetaData());
  services_.socialHandler.init();

  core_.state.promoShownToUser = isReviewDue();
  if (core_.state.promoShownToUser) {
    timers_.after(10ms, [this] { core_.navigator.showOverlay(scenes::FeedbackScreenName); });
  }
  if (core_.state.falquinEnable) startCrossPromotion();
}

void Session::onUserLoginCB(const Json& answer) {
  ui::notifyWelcome(core_, core_.user.name().value_or(""));
  core_.character.UpdateFromServer(answer, /*force=*/false);
}

bool Session::isReviewDue() const {
  // An agreement holds for the build it was given in: with a `reviewVersion` of 40, build 40 does
  // not ask again, but build 41 does.
  const bool agreedForThisBuild = core_.state.askReviewResponse == app::ReviewResponse::Agree &&
                                  core_.state.reviewVersion >= app::Consts::buildNum;
  // The first play does not ask, even when the configured number is 1.
  return core_.user.playCount() > 1 && core_.user.isPlayMultipleOf(core_.consts.askReviewAfterPlayNum) &&
         !agreedForThisBuild;
}

void Session::startCrossPromotion() {
  app::AppState& state = core_.state;
  const bool show = !state.promoShownToUser && !state.ignoreInterstitialOnPay &&
                    core_.user.isPlayMultipleOf(core_.consts.showPromoAfterPlayNum);
  // The review prompt counts as shown too, or a promotion could open on top of it.
  state.promoShownToUser |= show;
  // Called whether or not there is anything to show; `show` carries the decision.
  services_.falquin.init({.userId = state.publisherID,
                          .appBundleId = core_.consts.bundleID,
                          .URL = state.publisherURL.value_or(""),
                          .parentGate = !state.openPromoWithoutTimer,
                          .fontName = theme::fontName,
                          .debug = state.debug},
                         show);
  services_.falquin.SetUILanguage(core_.i10l.currentLanguage());
}

}  // namespace velmora::shell
