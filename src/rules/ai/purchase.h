/// How a computer player chooses the turn's one tile.
#pragma once

#include "rules/ai/mind.h"

namespace velmora::rules {

/// Buys the tile that it saved up for if it now can. Else it buys the tile that it needs most, or saves up
/// for that.
void PurchaseFacility(const RulesData& rules, Mind& mind, PlayerData& data, const TileLists& offeredTiles,
                      bool extendedRules);

}  // namespace velmora::rules
