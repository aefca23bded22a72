/// What a seat's farms and workshops make in a turn, and what they use up.
#pragma once

#include "rules/game_data.h"

namespace velmora::rules {

/// Goods made in a turn are never inputs in the same turn.
Production produce(const RulesData& rules, const PlayerData& data);

}  // namespace velmora::rules
