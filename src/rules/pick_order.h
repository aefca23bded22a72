/// Who picks a worker when: by the bids, round after round.
#pragma once

#include <vector>

#include "rules/game_data.h"
#include "rules/ring.h"

namespace velmora::rules {

/// The highest bid first. Ties go to the first player, and then on around the ring.
std::vector<BidEntry> orderBids(const Ring& ring, Seat firstPlayer, const SeatMap<int>& bids);

/// The call for the next pick. There must be at least one bid.
SelectWorker nextPicker(const std::vector<BidEntry>& bidResults, int picksMade);

}  // namespace velmora::rules
