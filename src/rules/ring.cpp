/*
 * Numbers the seats in play from 1 and derives distances, directions and paths from the
 * differences between those numbers, wrapped round at the ring's size.
 */
#include "rules/ring.h"

#include <algorithm>

namespace velmora::rules {

Ring::Ring(const SeatSet& seats) : seats_(seats.begin(), seats.end()) {
  int position = 0;
  // Counting from 1 leaves 0 to mark a seat that is not in play, which is what contains tests.
  for (const Seat seat : seats_) positions_[seat] = ++position;
}

int Ring::placesAfter(Seat first, Seat seat) const {
  if (!contains(first) || !contains(seat)) return 0;
  const int places = apPos(seat) - apPos(first);
  // Going past the end wraps: among 5 seats, place 4 to place 2 gives -2 + 5 = 3.
  return places < 0 ? places + static_cast<int>(size()) : places;
}

int Ring::distance(Seat from, Seat to) const {
  return std::min(placesAfter(from, to), placesAfter(to, from));
}

int Ring::direction(Seat from, Seat to) const {
  const int forward = placesAfter(from, to);
  const int backward = placesAfter(to, from);
  if (forward == 0) return 0;
  if (forward == backward) return from < to ? 1 : -1;
  return forward < backward ? 1 : -1;
}

std::vector<Seat> Ring::path(Seat from, Seat to) const {
  if (!contains(from) || !contains(to)) return {};
  const int count = static_cast<int>(size());
  const int way = direction(from, to);
  std::vector<Seat> stops;
  for (int step = 0; step <= distance(from, to); ++step) {
    // Adding count keeps the left side of % from going negative on a backward step: from place 1
    // of 5, one step back gives (0 - 1 + 5) % 5 = 4, the last index.
    stops.push_back(seats_[static_cast<std::size_t>((apPos(from) - 1 + way * step + count) % count)]);
  }
  return stops;
}

}  // namespace velmora::rules
