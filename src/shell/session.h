/// What happens at launch, and again after a long absence: configuration, log-in, prompts.
#pragma once

#include "app/core.h"
#include "gs/varkon_gs_manager.h"
#include "shell/storage_alerts.h"

namespace velmora::services {
struct Services;
}

namespace velmora::shell {

class Session {
 public:
  Session(app::Core& core, services::Services& services, const gs::varkonGSManager& gs);

  /// Loads the player's data, and calls back at the end of the first refresh.
  void initData(Callback onReady);
  void refreshSession(Callback onDone = {});

 private:
  void applyLanguage();
  void onConfigured();
  void onUserLoginCB(const Json& answer);
  bool isReviewDue() const;
  void startCrossPromotion();

  app::Core& core_;
  services::Services& services_;
  const gs::varkonGSManager& gs_;
  StorageAlerts storageAlerts_;
  Timers timers_;
};

}  // namespace velmora::shell
