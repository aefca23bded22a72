/// The points of the sea routes between the cities.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/json_fwd.h"
#include "rules/types.h"

namespace velmora::game {

class SeaRoutes {
 public:
  /// Takes the routes file: by start city, by end city, a list of points or null.
  explicit SeaRoutes(const Json& paths);

  /// Empty when the file has the route in neither direction.
  std::vector<Point> between(rules::Seat from, rules::Seat to) const;
  /// From each port to the next.
  std::vector<Point> through(const std::vector<rules::Seat>& ports) const;

 private:
  std::map<std::pair<rules::Seat, rules::Seat>, std::vector<Point>> routes_;
};

}  // namespace velmora::game
