/*
 * Animates a small box and checks its values at chosen moments of virtual time, along with which
 * completion callbacks reach the log. Animations start either on the node itself or through a
 * Transitions object, which can pause, resume and cancel what it started.
 */
#include "stage_fixture.h"

namespace velmora::platform {
namespace {

struct TransitionTest : StageFixture {
  // Frames come every 50 ms, so the times in the tests are chosen to fall on them.
  TransitionTest() { stage.setFramePeriod(50ms); }

  Shape box = layer.rect({10, 10});
  Transitions transitions;
};

TEST_F(TransitionTest, StartsFromWhereTheNodeIsAfterItsDelayAndThenLetsTheClockStop) {
  box.animate({.x = 200, .delay = 100ms, .easing = Easing::InQuad, .onComplete = note("done")});
  // Moved during the delay, the box starts from 100. At 350 ms, 250 of the default 500 ms have
  // run: half the time squared is a quarter of the way, 125.
  box.setX(100);
  loop.advance(350ms);
  EXPECT_EQ(box.x(), 125);
  loop.advance(250ms);
  EXPECT_EQ(box.x(), 200);
  EXPECT_THAT(log, ElementsAre("done"));
  EXPECT_FALSE(loop.timeToNextTimer());
}

TEST_F(TransitionTest, ThoseEndingOnOneFrameCompleteInStartOrder) {
  box.animate({.x = 1, .time = 40ms, .onComplete = note("first")});
  box.animate({.y = 1, .time = 10ms, .onComplete = note("second")});
  // Both are over by the frame at 50 ms, and the one started first completes first although it was
  // due later.
  loop.advance(50ms);
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST_F(TransitionTest, ANewAnimationTakesOverOnlyItsOwnProperties) {
  box.animate({.x = 100, .y = 100, .onComplete = note("move")});
  box.animate({.alpha = 0, .onComplete = note("fade")});
  loop.advance(100ms);
  // This takes x from the move and alpha from the fade. The move still has y and completes; the
  // fade has nothing left and never reports.
  box.animate({.x = 0, .alpha = 1, .time = 100ms});
  loop.advance(1s);
  EXPECT_EQ(box.position(), (Point{0, 100}));
  EXPECT_EQ(box.alpha(), 1);
  EXPECT_THAT(log, ElementsAre("move"));
}

TEST_F(TransitionTest, AnOwnerPausesResumesAndCancelsItsOwn) {
  transitions.to(box, {.x = 100});
  loop.advance(100ms);
  transitions.pause();
  transitions.to(box, {.y = 100, .tag = "sail", .onComplete = note("sailed")});
  // Started on the node and not through the owner, so the pause does not hold it.
  box.animate({.rotation = 90});
  loop.advance(5s);
  EXPECT_EQ(box.position(), (Point{20, 0}));
  EXPECT_EQ(box.rotation(), 90);

  transitions.resume();
  loop.advance(100ms);
  // After 100 ms of 500 the sail is at 20 and stays there, with no completion; the x movement from
  // the same owner runs on.
  transitions.cancel("sail");
  loop.advance(5s);
  EXPECT_EQ(box.position(), (Point{100, 20}));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TransitionTest, CallbacksMayRemoveNodesAndStartMore) {
  layer.rect({1, 1}).animate({.x = 1, .thenRemove = true, .onComplete = [this] {
                                for (int i = 0; i < 50; ++i)
                                  layer.rect({1, 1}).animate({.x = 1, .thenRemove = true});
                                // The box's own animation ends on this same frame but comes later
                                // in start order, so its callback must be dropped. The exchange
                                // leaves an empty handle in the member.
                                std::exchange(box, {}).remove();
                              }});
  box.animate({.x = 1, .onComplete = note("removed before its turn")});
  layer.group().named("self").animate(
      {.onUpdate = [this](double) { layer.find("self").remove(); }, .onComplete = note("removed itself")});
  loop.advance(2s);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(layer.childCount(), 0U);
}

}  // namespace
}  // namespace velmora::platform
