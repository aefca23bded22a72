/// The app's answer to the back key, and to being suspended, resumed and closed.
#pragma once

#include <exception>

#include "app/core.h"
#include "shell/session.h"

namespace velmora::services {
class Analytics;
}

namespace velmora::shell {

class LifeCycle {
 public:
  LifeCycle(app::Core& core, services::Analytics& analytics, Session& session);
  LifeCycle(const LifeCycle&) = delete;
  LifeCycle& operator=(const LifeCycle&) = delete;
  ~LifeCycle();

  /// The app carries on. While debugging, it also reports the error.
  void onUnhandledError(const std::exception& error);

 private:
  void onBackKey();
  void LoadExitPopUp(app::ActivityScene& game);
  void onSuspend();
  void onResume();
  void resumeMusic();
  void onExit();

  app::Core& core_;
  services::Analytics& analytics_;
  Session& session_;
  Timer secondMusicTry_;
  Subscriptions subscriptions_;
};

}  // namespace velmora::shell
