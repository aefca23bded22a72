/// The seats in play, in ascending order and closed to a ring, along which distances and turn order are
/// counted.
#pragma once

#include <vector>

#include "rules/types.h"

namespace velmora::rules {

/// A question about a seat that is not in play is answered with 0, or with nothing.
class Ring {
 public:
  Ring() = default;
  explicit Ring(const SeatSet& seats);

  /// The ring of the seats that a table has entries for.
  template <class Value>
  static Ring of(const SeatMap<Value>& table) {
    SeatSet seats;
    for (const auto& entry : table) seats.insert(entry.first);
    return Ring(seats);
  }

  const std::vector<Seat>& seats() const { return seats_; }
  auto begin() const { return seats_.begin(); }
  auto end() const { return seats_.end(); }
  std::size_t size() const { return seats_.size(); }
  bool empty() const { return seats_.empty(); }
  bool contains(Seat seat) const { return positions_[seat] != 0; }

  /// The seat's place in the ring, from 1.
  int apPos(Seat seat) const { return positions_[seat]; }

  /// How many steps forward lead from `first` to `seat`.
  int placesAfter(Seat first, Seat seat) const;

  /// The steps between two seats, the shorter way round.
  int distance(Seat from, Seat to) const;

  /// +1 when the shorter way runs forward, else -1. A tie goes to the way that does not pass the ring's end.
  int direction(Seat from, Seat to) const;

  /// The seats along the shorter way, both ends included.
  std::vector<Seat> path(Seat from, Seat to) const;

  bool operator==(const Ring&) const = default;

 private:
  std::vector<Seat> seats_;
  SeatTable<int> positions_;
};

}  // namespace velmora::rules
