#include "game/board/sea_routes.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/json.h"
#include "game/board/city_card.h"
#include "game/board/ship_sprite.h"
#include "game/places.h"
#include "platform/display/paint.h"

namespace velmora::game {
namespace {

using rules::Seat;

/// A ship rides on water where this much of its waterline does.
constexpr double kAfloat = 0.75;
/// Below half opacity the board picture shows the water under it.
constexpr std::uint32_t kClearest = 128;
/// A symbol keeps this far from what might hide it.
constexpr double kSymbolMargin = 2;
/// The places tried for a ship at rest: on a grid this fine, this far around its berth.
constexpr double kMooringStep = 4;
constexpr double kMooringReach = 220;
/// A symbol stands no further than this from its port.
constexpr double kLandmarkReach = 120;
/// A harbour with few places this near its berth is crowded, and its ships choose theirs first.
constexpr double kCrowdReach = 120;

/// Null when the list has no list at the seat's place.
const Json* listFor(const Json* list, Seat seat) {
  const auto index = static_cast<std::size_t>(rules::number(seat) - 1);
  const bool present =
      list != nullptr && list->is_array() && index < list->size() && (*list)[index].is_array();
  return present ? &(*list)[index] : nullptr;
}

bool overlapsAny(const Rect& area, const std::vector<Rect>& others) {
  return std::ranges::any_of(others, [&](const Rect& other) { return area.overlaps(other); });
}

bool withinBoard(const Rect& area) {
  return area.left >= 0 && area.top >= 0 && area.right() <= rules::kBoard.width &&
         area.bottom() <= rules::kBoard.height;
}

Point portOf(const rules::Location& city) {
  return {city.rx, city.ry};
}

/// The places on a grid within reach of a point, nearest first.
std::vector<Point> stepsAround(double reach) {
  const auto across = static_cast<int>(reach / kMooringStep);
  std::vector<Point> steps;
  for (int column = -across; column <= across; ++column) {
    for (int row = -across; row <= across; ++row)
      steps.push_back(Point{column * 1.0, row * 1.0} * kMooringStep);
  }
  std::ranges::stable_sort(steps, {}, [](Point step) { return pointDistance(step, {}); });
  return steps;
}

/// Round a symbol at its place, with room to spare.
Rect symbolArea() {
  constexpr double kSide = SeaRoutes::kSymbolSide + 2 * kSymbolMargin;
  return Rect::centredOn({}, {kSide, kSide});
}

bool afloat(const Tally& sea, Point place) {
  return sea.empty() || sea.share(ShipSprite::waterline().movedBy(place)) >= kAfloat;
}

}  // namespace

Tally SeaRoutes::waterOf(const platform::Bitmap& board) {
  const long left = (board.width - std::lround(rules::kBoard.width)) / 2;
  const long top = (board.height - std::lround(rules::kBoard.height)) / 2;
  return {{}, rules::kBoard, [&](long column, long row) {
            const long x = column + left;
            const long y = row + top;
            return x >= 0 && y >= 0 && x < board.width && y < board.height &&
                   board.pixels[static_cast<std::size_t>(y * board.width + x)] >> 24U < kClearest;
          }};
}

SeaRoutes::SeaRoutes(const Json& paths, const rules::SeatTable<rules::Location>& cities, const Tally& sea) {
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
  placeMarks(cities, sea);
  dockAtBerths(cities);
  moor(cities, sea);
}

std::vector<Rect> SeaRoutes::coversAtRest(const rules::SeatTable<rules::Location>& cities) {
  std::vector<Rect> covers;
  for (const rules::Location& city : cities) covers.push_back(CityCard::coverAt(city));
  // However wide the window, the bar and the log reach no further into the board than this.
  constexpr double kFar = 1000;
  covers.push_back({-kFar, -kFar, 2 * kFar + rules::kBoard.width, kFar + kBarHeight});
  covers.push_back({-kFar, -kFar, kFar + kCityCardsLeft, 2 * kFar + rules::kBoard.height});
  return covers;
}

void SeaRoutes::placeMarks(const rules::SeatTable<rules::Location>& cities, const Tally& sea) {
  std::vector<Rect> covers = coversAtRest(cities);
  rules::SeatTable<std::vector<Point>> onRoutes;
  for (const Seat seat : rules::kSeats) {
    const Point port = portOf(cities[seat]);
    std::vector<Point>& places = onRoutes[seat];
    places.push_back(port);
    for (const auto& [ends, points] : routes_) {
      if (ends.first == seat || ends.second == seat)
        places.insert(places.end(), points.begin(), points.end());
    }
    std::ranges::stable_sort(places, {}, [&](Point place) { return pointDistance(place, port); });
    const auto docks = std::ranges::find_if(places, [&](Point place) {
      return !overlapsAny(ShipSprite::markedArea().movedBy(place), covers) && afloat(sea, place);
    });
    berths_[seat] = docks != places.end() ? *docks : port;
  }
  // A symbol may stand on land beside its port, but not where a ship in port would cover it; where there
  // is no such place near, it stands beside its berth, or else out along its routes.
  for (const Point berth : berths_) covers.push_back(ShipSprite::markedArea().movedBy(berth));
  for (const Seat seat : rules::kSeats) {
    const Point port = portOf(cities[seat]);
    std::vector<Point> places;
    for (const Point near : {port, berths_[seat]}) {
      for (const Point step : stepsAround(kLandmarkReach)) places.push_back(near + step);
    }
    places.insert(places.end(), onRoutes[seat].begin(), onRoutes[seat].end());
    const auto shows = std::ranges::find_if(
        places, [&](Point place) { return !overlapsAny(symbolArea().movedBy(place), covers); });
    landmarks_[seat] = shows != places.end() ? *shows : port;
  }
}

void SeaRoutes::dockAtBerths(const rules::SeatTable<rules::Location>& cities) {
  // The points between a port and its berth are left out.
  const auto dock = [&](std::vector<Point>& points, Seat seat) {
    const Point port = portOf(cities[seat]);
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

void SeaRoutes::moor(const rules::SeatTable<rules::Location>& cities, const Tally& sea) {
  std::vector<Rect> hiding = coversAtRest(cities);
  for (const Point landmark : landmarks_) hiding.push_back(symbolArea().movedBy(landmark));
  const std::vector<Point> steps = stepsAround(kMooringReach);

  // Where each seat's ships may lie before the others take their places, nearest its berth first.
  rules::SeatTable<std::vector<Point>> free;
  for (const Seat seat : rules::kSeats) {
    for (const Point step : steps) {
      const Point place = berths_[seat] + step;
      const Rect marks = ShipSprite::markedArea().movedBy(place);
      if (withinBoard(marks) && !overlapsAny(marks, hiding) && afloat(sea, place))
        free[seat].push_back(place);
    }
  }
  std::vector<Seat> order(rules::kSeats.begin(), rules::kSeats.end());
  std::ranges::stable_sort(order, {}, [&](Seat seat) {
    return std::ranges::count_if(
        free[seat], [&](Point place) { return pointDistance(place, berths_[seat]) <= kCrowdReach; });
  });

  // The seats take turns, one ship each, so that no harbour's first ship lies far from it.
  std::vector<Rect> moored;
  for (std::size_t cell = 0; cell < rules::kShipCells; ++cell) {
    for (const Seat seat : order) {
      const auto clear = std::ranges::find_if(
          free[seat], [&](Point place) { return !overlapsAny(ShipSprite::body().movedBy(place), moored); });
      // A board too crowded for all lets a ship lie over another rather than over a symbol.
      const Point place = clear != free[seat].end() ? *clear
                          : free[seat].empty()      ? berths_[seat]
                                                    : free[seat].front();
      restingPlaces_[seat][cell] = place;
      moored.push_back(ShipSprite::body().movedBy(place));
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
