/// The last steps of a turn: the storage limits, the limit on idle workers, and production.
#pragma once

#include "game/table.h"

namespace velmora::game {

void playUpkeep(Table& table, const rules::StorageResults& message);
void playUpkeep(Table& table, const rules::WorkerLimitResults& message);
void playUpkeep(Table& table, const rules::ProduceResults& message);

}  // namespace velmora::game
