/// What the ships that sail earn for their owners and for the ports that they reach.
#pragma once

#include "rules/game_data.h"

namespace velmora::rules {

/// A ship bound for a city that is not in play stays home.
TradeResults resolveTrade(const RulesData& rules, const Records& players);

}  // namespace velmora::rules
