/// Taking in the rules data that a game server has pushed.
#pragma once

#include "app/core.h"

namespace velmora::shell {

/// Merges the rules data, and nothing else, when the result can be played; the return value tells
/// whether it could. Either way, a table that needs a newer build asks the player to update.
bool updateMetaData(app::Core& core, const Json& meta);

/// Merges the table that the remote server pushed last, as `updateMetaData` does. A saved table that this
/// build cannot use is removed, so that it neither breaks the games nor keeps a usable table from coming.
void takeSavedMetaData(app::Core& core);

/// Goes back to the build's rules data and the saved table, which drops what a host pushed for its games.
void forgetPushedMetaData(app::Core& core);

}  // namespace velmora::shell
