/// The points of the sea routes between the cities.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/json_fwd.h"
#include "rules/rules_data.h"

namespace velmora::game {

class SeaRoutes {
 public:
  /// Takes the routes file: by start city, by end city, a list of points or null. Each route then runs
  /// between the berths of its ports.
  SeaRoutes(const Json& paths, const rules::SeatTable<rules::Location>& cities);

  /// Where the ships of the port dock and its symbol stands: the port itself, unless a city card dealt
  /// there would hide a docked ship's marks; then the nearest point of the port's routes that none hides.
  Point berth(rules::Seat port) const { return berths_[port]; }

  /// Empty when the file has the route in neither direction.
  std::vector<Point> between(rules::Seat from, rules::Seat to) const;
  /// From each port to the next.
  std::vector<Point> through(const std::vector<rules::Seat>& ports) const;

 private:
  void dockAtBerths(const rules::SeatTable<rules::Location>& cities);

  std::map<std::pair<rules::Seat, rules::Seat>, std::vector<Point>> routes_;
  rules::SeatTable<Point> berths_{};
};

}  // namespace velmora::game
