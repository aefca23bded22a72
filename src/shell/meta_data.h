/// Taking in the rules data that a game server has pushed, and the table that the remote server pushed last.
#pragma once

#include "app/core.h"
#include "gs/client_owner.h"

namespace velmora::shell {

/// Merges the rules data, and nothing else, when the result can be played. Data that ask for a newer build
/// ask the player to update, merged or not; refused data change nothing, and others tell the player that
/// the host's games cannot be played with this build.
gs::MetaDataVerdict updateMetaData(app::Core& core, const Json& meta);

/// Tells the player to update when the rules data held ask for a newer build than this one, and says whether
/// they do.
bool askForUpdateIfTooOld(app::Core& core);

/// Merges the table that the remote server pushed last, as `updateMetaData` does. The table is judged by
/// the build's own rules data alone, so that nothing a host pushed for its games can condemn it; a saved
/// table that this build cannot use is removed, so that it neither breaks the games nor keeps a usable
/// table from coming. While the rules data of another host's games are held, the saved table is only
/// judged: those games keep their host's rules, and the saved table comes back when they are dropped.
void takeSavedMetaData(app::Core& core, bool hostsMetaDataHeld = false);

/// Goes back to the build's rules data with the saved table over them, which drops what a host pushed for
/// its games. It asks for no update: the saved table asked when it came, and asks at each refresh.
void forgetHostsMetaData(app::Core& core);

}  // namespace velmora::shell
