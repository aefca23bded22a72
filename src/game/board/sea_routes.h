/// The points of the sea routes between the cities, and where on them each city's symbol and ships lie.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "base/json_fwd.h"
#include "base/tally.h"
#include "game/vocabulary.h"
#include "rules/rules_data.h"

namespace velmora::platform {
struct Bitmap;
}

namespace velmora::game {

class SeaRoutes {
 public:
  static constexpr double kSymbolSide = 43;

  /// Where the board picture, one pixel to the unit and centred on the board, lets the water below it show.
  static Tally waterOf(const platform::Bitmap& board);

  /// Takes the routes file: by start city, by end city, a list of points or null. Each route then runs
  /// between the berths of its ports. Without a picture of the water, all the board counts as sea.
  SeaRoutes(const Json& paths, const rules::SeatTable<rules::Location>& cities, const Tally& sea);

  /// What lies over the board whatever the game does: the cards dealt for the cities with the first
  /// player's token, and the top bar and the log's column as far as any window lets them reach.
  static std::vector<Rect> coversAtRest(const rules::SeatTable<rules::Location>& cities);

  /// Where the city's symbol stands: at its port, unless something at rest would hide it there; then at
  /// the nearest point of its routes where nothing does.
  Point landmark(rules::Seat port) const { return landmarks_[port]; }
  /// Where the ships that sail to the port dock: the port itself, or the nearest point of its routes where
  /// a whole ship rides on water, clear of all that lies at rest.
  Point berth(rules::Seat port) const { return berths_[port]; }
  /// Where a ship waits for its voyage: on water near its berth, clear of every city's symbol and of the
  /// other ships at rest.
  Point restingPlace(ShipRef ship) const { return restingPlaces_[ship.owner][ship.cell]; }

  /// Empty when the file has the route in neither direction.
  std::vector<Point> between(rules::Seat from, rules::Seat to) const;
  /// From each port to the next.
  std::vector<Point> through(const std::vector<rules::Seat>& ports) const;

 private:
  void placeMarks(const rules::SeatTable<rules::Location>& cities, const Tally& sea);
  void dockAtBerths(const rules::SeatTable<rules::Location>& cities);
  void moor(const rules::SeatTable<rules::Location>& cities, const Tally& sea);

  std::map<std::pair<rules::Seat, rules::Seat>, std::vector<Point>> routes_;
  rules::SeatTable<Point> landmarks_{};
  rules::SeatTable<Point> berths_{};
  rules::SeatTable<std::array<Point, rules::kShipCells>> restingPlaces_{};
};

}  // namespace velmora::game
