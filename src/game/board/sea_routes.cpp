#include "game/board/sea_routes.h"

#include <algorithm>

#include "base/json.h"
#include "game/board/city_card.h"
#include "game/board/ship_sprite.h"
#include "platform/display/affine.h"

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

SeaRoutes::SeaRoutes(const Json& paths, const rules::SeatTable<rules::Location>& cities) {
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
  dockAtBerths(cities);
}

void SeaRoutes::dockAtBerths(const rules::SeatTable<rules::Location>& cities) {
  std::vector<Rect> cards;
  for (const rules::Location& city : cities) cards.push_back(CityCard::coverAt(city));
  const Rect marks = ShipSprite::markedArea();
  const auto hidden = [&](Point place) {
    const Rect ship{place.x + marks.left, place.y + marks.top, marks.width, marks.height};
    return std::ranges::any_of(cards, [&](const Rect& card) {
      const Rect both = platform::intersect(ship, card).value_or(Rect{});
      return both.width > 0 && both.height > 0;
    });
  };
  for (const Seat seat : rules::kSeats) {
    const Point port{cities[seat].rx, cities[seat].ry};
    berths_[seat] = port;
    if (!hidden(port)) continue;
    std::optional<Point> nearest;
    for (const auto& [ends, points] : routes_) {
      if (ends.first != seat && ends.second != seat) continue;
      for (const Point point : points) {
        if (hidden(point) || (nearest && pointDistance(point, port) >= pointDistance(*nearest, port)))
          continue;
        nearest = point;
      }
    }
    if (nearest) berths_[seat] = *nearest;
  }
  // The points between a port and its berth are left out.
  const auto dock = [&](std::vector<Point>& points, Seat seat) {
    const Point port{cities[seat].rx, cities[seat].ry};
    const double reach = pointDistance(berths_[seat], port);
    if (reach == 0) return;
    // Nor does a route take a step much shorter than its others, which would set the pace of the voyage.
    constexpr double kShortestStep = 8;
    const auto beyond = std::ranges::find_if(points, [&](Point point) {
      return pointDistance(point, port) >= reach && pointDistance(point, berths_[seat]) >= kShortestStep;
    });
    points.erase(points.begin(), beyond);
    if (points.empty() || points.front() != berths_[seat]) points.insert(points.begin(), berths_[seat]);
  };
  for (auto& [ends, points] : routes_) {
    dock(points, ends.first);
    std::ranges::reverse(points);
    dock(points, ends.second);
    std::ranges::reverse(points);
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
