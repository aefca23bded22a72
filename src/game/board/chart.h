/// The backdrop of the game: the moving sea, the chart, and the ring of routes between the seats in play.
#pragma once

#include "game/board/sea_routes.h"
#include "game/display.h"
#include "rules/ring.h"

namespace velmora::game {

class Chart {
 public:
  Chart(const Display& display, const SeaRoutes& routes);

  /// Dots the route from each seat to the next, and marks the ports.
  void drawRing(const rules::Ring& ring) const;
  void stopWater() const;

 private:
  const Display& display_;
  const SeaRoutes& routes_;
  Group water_;
};

}  // namespace velmora::game
