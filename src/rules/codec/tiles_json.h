/// The tile lists of the rules table.
#pragma once

#include "base/json_fwd.h"
#include "rules/rules_data.h"

namespace velmora::rules::wire {

Json writeTiles(const TileLists& tiles);

/// Throws `Malformed`, also for a tile that this build could not play with.
TileLists readTiles(const Json& lists);

}  // namespace velmora::rules::wire
