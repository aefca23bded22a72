/// The spinner that asks the player to wait.
#pragma once

namespace velmora::platform {

class Stage;

/// While it is on, nothing but alerts can be touched. Its node is named "activityIndicator".
void setActivityIndicator(Stage& stage, bool on);
bool isActivityIndicatorOn(const Stage& stage);

}  // namespace velmora::platform
