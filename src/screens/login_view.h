/// The popups through which a player gets an account and completes it.
///
/// Each is made in the layer, and may hand over to another there. `onDone` runs once, when the whole
/// flow is over, unless the layer has gone by then.
#pragma once

#include "app/core.h"

namespace velmora::screens {

/// Registers a nickname. Only a taken name keeps the player here; any other failure lets them play on.
platform::Group showUserSimpleRegisterView(app::Core& core, const platform::Group& layer, Callback onDone);
/// Links this device to an existing account, by nickname and e-mail address.
platform::Group showUserLoginView(app::Core& core, const platform::Group& layer, Callback onDone);
/// Adds an e-mail address to an account that has only a nickname.
platform::Group showUserRegisterView(app::Core& core, const platform::Group& layer, Callback onDone);
/// Invites the player to do that, after a game.
platform::Group showGameEndRegisterView(app::Core& core, const platform::Group& layer, Callback onDone);

}  // namespace velmora::screens
