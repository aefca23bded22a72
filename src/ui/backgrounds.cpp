/*
 * Builds the picture, the moving sea and the particle effects that lie behind a scene. The sea is
 * a group of three layers whose fill is set again on every resize, because the tile size follows
 * the window. With animation on, the lowest layer keeps its place while the two above it slide
 * without end, each run of drift starting the next, so stopWaterBG has to cancel them layer by
 * layer.
 */
#include "ui/backgrounds.h"

#include <algorithm>

#include "ui/animations.h"
#include "ui/layout.h"

namespace velmora::ui {
namespace {

constexpr double kWaterMargin = 100;
/// Deep enough for the compass rose and the ship in the lower corners of "sceneBG".
constexpr double kSceneFrame = 260;
constexpr double kTilesAlongLongerSide = 4;
/// The sea is soft, and drawn at half the window's resolution it looks the same for a quarter of the work.
constexpr double kWaterResolution = 0.5;

Shape addWaterLayer(const Group& water, const char* file, double alpha, double rotation, bool wobbles) {
  Shape layer = water.rect({}).setAlpha(alpha).setPace(kWaterPace);
  stretchOverScreen(layer);
  onEveryResize(layer, [=](const platform::Metrics& metrics) {
    // The longer side sets the tile, so turning the window keeps its size: 1180 by 800 gives (1180
    // + 100) / 4 = 320, and so does 800 by 1180.
    const double tile =
        (std::max(metrics.full.width, metrics.full.height) + kWaterMargin) / kTilesAlongLongerSide;
    layer.setFill({.picture = std::string(theme::bgDir) + file,
                   .tile = Size{tile, tile},
                   .wrapY = platform::Wrap::Mirror,
                   .rotation = rotation,
                   .wobble = wobbles ? 1.0 : 0.0});
  });
  return layer;
}

void drift(const Shape& layer) {
  layer.animate(
      {.fillX = layer.fillOffset().x + 0.1, .time = 4000ms, .pace = kWaterPace, .onComplete = [layer] {
         // The next run starts from the offset reached so far, so the water moves on by another
         // 0.1 and does not jump back.
         drift(layer);
       }});
}

void thicken(const Shape& layer, double alpha, Millis time) {
  layer.animate({.alpha = alpha, .time = time, .easing = platform::Easing::InOutQuad, .pace = kWaterPace});
}

}  // namespace

Image createBG(const Kit& kit, const Group& parent, bool overlay) {
  Image picture = kit.assets.NewImage(parent, "sceneBG");
  frameScreen(picture, kSceneFrame);
  if (overlay) {
    stretchOverScreen(
        parent.rect({}, {.fill = theme::transparentOverlayColor}).setBlend(platform::Blend::Multiply));
  }
  return picture;
}

Group createWaterBG(const Group& parent, bool animate) {
  Group water = parent.group().setResolution(kWaterResolution);
  addWaterLayer(water, "water-fill1.png", 0.9, 0, animate);
  const Shape middle = addWaterLayer(water, "water-fill2.png", 0.4, 0, animate);
  const Shape top = addWaterLayer(water, "water-fill2.png", 0.4, 165, animate);
  if (animate) {
    drift(middle);
    drift(top);
    // These run once, beside the endless drift: the middle layer goes from 0.4 to 0.6, the top one
    // from 0.4 to 1.
    thicken(middle, 0.6, 3600ms);
    thicken(top, 1, 3000ms);
  }
  return water;
}

void stopWaterBG(const Group& water) {
  for (const Node& layer : water.children()) layer.cancelAnimations();
}

Node addParticle(const Group& parent, const std::string& name, Point position) {
  return parent.emitter(theme::effectsDir + name + ".json")
      .at(position)
      .setScale(theme::gameScale)
      .setPace(kDriftPace);
}

}  // namespace velmora::ui
