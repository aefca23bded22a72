/*
 * Draws the sea and chart as soon as it is constructed, then the ring of routes when drawRing is
 * called. It keeps references to the display and the routes, so both must outlive it. The water's
 * group is kept so that stopWater can reach it later.
 */
#include "game/board/chart.h"

#include "app/asset_loader.h"
#include "ui/animations.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr double kDotRadius = 2;

// The rules data place the cards and the symbols on the board, which is the whole canvas.
static_assert(rules::kBoard == platform::kCanvas);

}  // namespace

Chart::Chart(const Display& display, const SeaRoutes& routes) : display_(display), routes_(routes) {
  const Group& layer = display.layers.bg;
  const Shape depths = layer.rect({}, {.fill = theme::darkerBlueColor});
  ui::stretchOverScreen(depths);
  ui::exposeRepeat(depths, display.scene);
  water_ = ui::createWaterBG(layer, true);
  ui::coverScreen(display.kit.assets.NewImage(layer, "gameBG"));
}

void Chart::drawRing(const rules::Ring& ring) const {
  // Taking the first port of an empty list below would be undefined.
  if (ring.empty()) return;
  const Group& layer = display_.layers.bgObjs;
  std::vector<Seat> ports = ring.seats();
  // Repeating the first port closes the ring: seats A, B, C are routed as A, B, C, A.
  ports.push_back(ports.front());
  for (const Point point : routes_.through(ports)) {
    layer.circle(kDotRadius, {.fill = theme::transparentTextBackgroundColor}).at(point);
  }
  for (const Seat seat : ring) {
    display_.citySymbol(layer, seat, SeaRoutes::kSymbolSide)
        .named(numbered("symbol", number(seat)))
        .setPart(platform::Part::Landmark)
        .at(routes_.landmark(seat));
  }
  // Fades in the whole layer, dots and symbols together. Nothing here clears it, so a second call
  // would draw over the first ring.
  display_.animate(layer.setAlpha(0), {.alpha = 1});
}

void Chart::stopWater() const {
  ui::stopWaterBG(water_);
}

}  // namespace velmora::game
