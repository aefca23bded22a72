/*
 * Switches the shared flag and the activity indicator together, with a timer that ends the wait if
 * nothing else does.
 */
#include "app/external_action.h"

#include "platform/display/stage.h"
#include "platform/native/activity_indicator.h"

namespace velmora::app {

void ExternalAction::setExternalActionWithTimeout(Millis timeout) {
  state_.externalActionActive = true;
  platform::setActivityIndicator(stage_, true);
  timeout_ = stage_.loop().after(timeout, [this] { endExternalActionState(); });
}

void ExternalAction::endExternalActionState() {
  state_.externalActionActive = false;
  platform::setActivityIndicator(stage_, false);
  // Otherwise the timer of an action that ended early could cut short the next.
  timeout_.cancel();
}

}  // namespace velmora::app
