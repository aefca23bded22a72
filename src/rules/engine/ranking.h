/// The order of the merchants at the end of a game.
#pragma once

#include <vector>

#include "rules/game_data.h"

namespace velmora::rules {

/// By victory points, then gold, then the value of their goods; still without their names.
std::vector<RankingEntry> rankSeats(const RulesData& rules, const Records& players);

}  // namespace velmora::rules
