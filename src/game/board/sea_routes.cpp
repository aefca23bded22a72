#include "game/board/sea_routes.h"

#include "base/json.h"

namespace velmora::game {
namespace {

using rules::Seat;

/// Null when the list has no list at the seat's place.
const Json* listFor(const Json* list, Seat seat) {
  const auto index = static_cast<std::size_t>(rules::number(seat) - 1);
  const bool present =
      list != nullptr && list->is_array() && index < list->size() && (*list)[index].is_array();
  return present ? &(*list)[index] : nullptr;
}

}  // namespace

SeaRoutes::SeaRoutes(const Json& paths) {
  for (const Seat from : rules::kSeats) {
    for (const Seat to : rules::kSeats) {
      const Json* points = listFor(listFor(&paths, from), to);
      if (points == nullptr) continue;
      for (const Json& point : *points) {
        routes_[{from, to}].push_back(
            {asNumber(member(point, "x")).value_or(0), asNumber(member(point, "y")).value_or(0)});
      }
    }
  }
}

std::vector<Point> SeaRoutes::between(Seat from, Seat to) const {
  if (const auto route = routes_.find({from, to}); route != routes_.end()) return route->second;
  const auto back = routes_.find({to, from});
  if (back == routes_.end()) return {};
  return {back->second.rbegin(), back->second.rend()};
}

std::vector<Point> SeaRoutes::through(const std::vector<Seat>& ports) const {
  std::vector<Point> points;
  for (std::size_t i = 1; i < ports.size(); ++i) {
    const std::vector<Point> leg = between(ports[i - 1], ports[i]);
    points.insert(points.end(), leg.begin(), leg.end());
  }
  return points;
}

}  // namespace velmora::game
