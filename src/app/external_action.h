/// The wait while the player is outside the app: at a log-in page, or in a share dialog.
#pragma once

#include "app/app_state.h"
#include "base/event_loop.h"

namespace velmora::platform {
class Stage;
}

namespace velmora::app {

class ExternalAction {
 public:
  ExternalAction(platform::Stage& stage, AppState& state) : stage_(stage), state_(state) {}

  bool active() const { return state_.externalActionActive; }
  /// Shows the activity indicator until the action ends or the time is up.
  void setExternalActionWithTimeout(Millis timeout = 30s);
  void endExternalActionState();

 private:
  platform::Stage& stage_;
  AppState& state_;
  Timer timeout_;
};

}  // namespace velmora::app
