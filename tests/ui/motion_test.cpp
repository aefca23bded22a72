/*
 * Starts the interface's motions on small nodes, moves the loop's clock on through the driver,
 * then checks where the nodes have got to. The fixture's `count` callback adds to `calls`, which
 * shows whether a motion ran to its end.
 */
#include "platform/window/window.h"
#include "toolkit.h"
#include "ui/animations.h"
#include "ui/backgrounds.h"

namespace velmora::ui {
namespace {

using Motion = Toolkit;

TEST_F(Motion, OvershootSwingsPastItsPlaceAndPausesWithTheScene) {
  const Node piece = view.rect({10, 10});
  moveTransition(core, scene, piece, {.to = {100, 0}, .by = {20, 0}, .onDone = count});
  // The limits lie half of `by` to either side of the goal: 100 + 20 / 2 = 110 here, and 90 on the
  // swing back.
  EXPECT_TRUE(driver.waitUntil([&] { return piece.x() > 110; }, 200ms));

  stopTransitionsAndTimers(scene, SceneControl::Pause);
  // A second outlasts the rest of the motion, so a pause that failed would let the piece settle at
  // 100.
  driver.advance(1s);
  EXPECT_GT(piece.x(), 110);

  stopTransitionsAndTimers(scene, SceneControl::Resume);
  EXPECT_TRUE(driver.waitUntil([&] { return piece.x() < 90; }, 250ms));
  driver.advance(1s);
  EXPECT_EQ(piece.x(), 100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(audio.timesPlayed("draw"), 1);
}

TEST_F(Motion, CancelledChainsStopForGood) {
  const Node piece = view.rect({10, 10});
  scaleButton(piece, scene);
  exposeRepeat(piece, scene);
  driver.advance(7s);
  // Begun after the long wait, so that it is only 200ms old when everything is stopped and
  // `onDone` has not run.
  moveTransition(core, scene, piece, {.to = {100, 0}, .by = {20, 0}, .onDone = count});
  const auto look = [&] { return std::tuple(piece.scaleX(), piece.exposure()); };
  const auto earlier = look();
  driver.advance(200ms);
  const auto last = look();
  // Both loops must be seen moving first, or a piece that never moved would pass the check after
  // the stop.
  EXPECT_NE(std::get<0>(last), std::get<0>(earlier));
  EXPECT_NE(std::get<1>(last), std::get<1>(earlier));

  stopTransitionsAndTimers(scene);
  driver.advance(7s);
  EXPECT_EQ(look(), last);
  EXPECT_EQ(calls, 0);
}

TEST_F(Motion, WaterDriftsThroughAPauseUntilItIsStopped) {
  const Group water = createWaterBG(view, true);
  const Shape top = platform::asShape(water.children().back());
  stopTransitionsAndTimers(scene, SceneControl::Pause);
  driver.advance(10s);
  // The pause leaves the water alone. At an even pace another 10s would bring 0.5, so staying at
  // 0.25 proves the later stop.
  EXPECT_NEAR(top.fillOffset().x, 0.25, 0.01);
  stopWaterBG(water);
  driver.advance(10s);
  EXPECT_NEAR(top.fillOffset().x, 0.25, 0.01);
}

TEST_F(Motion, SlowEndlessMotionIsDrawnSeldomAndTheRestOnEveryFrame) {
  platform::Window window(stage, {.offscreen = true});
  const auto framesInASecond = [&] {
    int frames = 0;
    // With a period of 20ms this makes 50 steps, and the seldom-drawn scene must stay under a
    // third of them.
    for (Millis time{0}; time < 1s; time += stage.framePeriod()) {
      driver.advance(stage.framePeriod());
      frames += window.step() ? 1 : 0;
    }
    return frames;
  };
  createWaterBG(view, true);
  exposeRepeat(view.rect({100, 100}), scene);
  addParticle(view, "bp_firefly_final", kCentre);
  scaleButton(view.rect({100, 40}), scene);
  // The first second is not judged, as new nodes may need drawing at once.
  framesInASecond();
  EXPECT_LT(framesInASecond(), 1s / stage.framePeriod() / 3);

  // One ordinary animation is enough to bring back full-rate drawing. It lasts 10s, so it covers
  // the whole second counted.
  view.rect({10, 10}).animate({.x = 500, .time = 10s});
  EXPECT_GE(framesInASecond(), 1s / stage.framePeriod() - 1);
}

TEST_F(Motion, BackgroundsAndCornersFollowTheWindow) {
  const Node backgrounds[] = {createBG(core, view), createWaterBG(view, false),
                              newShield(view, theme::fogColor)};
  const Node corner = view.rect({50, 50});
  placeAt(corner, kTopRight, 16);
  // A wide, a tall and a 4:3 window, all set after the nodes were placed, so the nodes have to
  // follow.
  for (const Size window : {Size{1680, 720}, Size{800, 1000}, Size{1024, 768}}) {
    stage.resize(window);
    const Rect& full = stage.metrics().full;
    for (const Node& background : backgrounds) {
      EXPECT_NEAR(background.screenBounds().left, full.left, 0.01);
      EXPECT_NEAR(background.screenBounds().bottom(), full.bottom(), 0.01);
    }
    EXPECT_NEAR(corner.screenBounds().right(), full.right() - 16, 0.01);
    EXPECT_NEAR(corner.screenBounds().top, full.top + 16, 0.01);
  }
}

}  // namespace
}  // namespace velmora::ui
