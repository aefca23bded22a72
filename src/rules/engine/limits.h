/// What a seat may keep between turns: goods as far as its storage goes, and a few idle workers.
#pragma once

#include "rules/player_data.h"

namespace velmora::rules {

/// The stock within the storage caps of the extended rules. Of dyes and finished goods, the cheapest go
/// first.
Stock storedStock(const PlayerData& data);

/// The idle workers within their cap. Seamen go first, then farmers, then builders; the pirate always goes.
WorkerCounts keptWorkers(const PlayerData& data);

}  // namespace velmora::rules
