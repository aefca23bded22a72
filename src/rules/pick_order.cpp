/*
 * Turns the sealed bids into one fixed pick order, which is then walked again from the top in each
 * round.
 */
#include "rules/pick_order.h"

#include <algorithm>

namespace velmora::rules {

std::vector<BidEntry> orderBids(const Ring& ring, Seat firstPlayer, const SeatMap<int>& bids) {
  std::vector<BidEntry> order;
  order.reserve(bids.size());
  for (const auto& [seat, bid] : bids) order.push_back({ring.placesAfter(firstPlayer, seat), seat, bid});
  std::ranges::sort(order, [](const BidEntry& a, const BidEntry& b) {
    return a.bid != b.bid ? a.bid > b.bid : a.pLen < b.pLen;
  });
  return order;
}

// With 3 bids and 4 picks made, the place is 4 % 3 = 1, so the second bidder picks in round 2.
SelectWorker nextPicker(const std::vector<BidEntry>& bidResults, int picksMade) {
  const int seats = static_cast<int>(bidResults.size());
  const int place = picksMade % seats;
  return {.locIndex = bidResults[static_cast<std::size_t>(place)].pLoc,
          .posInBid = place + 1,
          .currRound = picksMade / seats + 1};
}

}  // namespace velmora::rules
