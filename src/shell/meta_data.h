/// Taking in the rules data that a game server has pushed.
#pragma once

#include "app/core.h"

namespace velmora::shell {

/// Merges the rules data, and nothing else, when the result can be played; the return value tells
/// whether it could. Either way, a table that needs a newer build asks the player to update.
bool updateMetaData(app::Core& core, const Json& meta);

}  // namespace velmora::shell
