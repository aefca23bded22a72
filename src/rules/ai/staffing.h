/// How a computer player puts its workers into its facilities.
#pragma once

#include "rules/ai/mind.h"

namespace velmora::rules {

/// Fills the free places with idle workers, in cell order.
void PlaceWorkers(const RulesData& rules, Mind& mind, PlayerData& data);

/// Moves workers to free places in more valuable facilities that do the same sort of work.
void reassignWorkers(const RulesData& rules, Mind& mind, PlayerData& data);

}  // namespace velmora::rules
