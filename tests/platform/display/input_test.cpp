/*
 * Sends simulated touches and keys through the driver to a stage and reads from the fixture's log
 * which callbacks heard them, and in what order. Most tests stack pads on one spot, so the log
 * shows how a touch passes from the topmost node downwards, who keeps it and who loses it. The
 * later tests cover ownership of the keyboard and how the driver looks nodes up.
 */
#include <array>

#include "stage_fixture.h"

namespace velmora::platform {
namespace {

constexpr Point kSpot{100, 100};
constexpr Point kElsewhere{400, 100};

struct InputTest : StageFixture {
  // Logs its name and the touch's phase, then answers with the fixed value of handles. The phase
  // is used as an index, so the order of kPhases must match the order of the enumerators.
  TouchListener listener(const std::string& name, bool handles) {
    return [this, name, handles](const Touch& touch) {
      constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
      log.push_back(name + kPhases.at(static_cast<std::size_t>(touch.phase)));
      return handles;
    };
  }
  static Shape pad(const Group& parent, Point at = kSpot) { return parent.rect({50, 50}).at(at); }
};

TEST_F(InputTest, ATouchFallsThroughUntilHandledAndThenStaysWithItsHandler) {
  pad(layer).onTouch(listener("bottom", true));
  pad(layer).onTouch(listener("middle", true));
  // The top pad declines, then its parent group, and only then is the pad below asked. The middle
  // pad accepts, so it also gets the move and the release, though both happen over "other".
  pad(layer.group().onTouch(listener("group", false))).onTouch(listener("top", false));
  pad(layer, kElsewhere).onTouch(listener("other", true));
  driver.press(kSpot);
  driver.moveTo(kElsewhere);
  driver.release(kElsewhere);
  EXPECT_THAT(log, ElementsAre("top began", "group began", "middle began", "middle moved", "middle ended"));
}

TEST_F(InputTest, OnlyWhatShowsOrIsAHitAreaIsTouched) {
  pad(layer).hide().setHitArea().onTap(note("hit area"));
  pad(layer.group().hide()).onTap(note("hidden"));
  pad(layer.group().setAlpha(0)).onTap(note("faded"));
  // The pad reaches from 75 to 125, so this clip leaves a corner of it visible but not the touched
  // point at 100.
  pad(layer.group().setClip(Rect{0, 0, 90, 90})).onTap(note("clipped"));
  // The spot lies 50 right of and 50 above the bar's centre. Turned 45 degrees clockwise, the bar
  // runs down to the right and passes 70.7 units from the spot; turned the other way it would
  // cover it.
  layer.rect({200, 10}).at(50, 150).setRotation(45).onTap(note("turned away"));
  driver.tap(kSpot);
  EXPECT_THAT(log, ElementsAre("hit area"));
}

TEST_F(InputTest, FingersAreFollowedApartAndCancelledBySuspending) {
  pad(layer).onTouch(listener("left", true));
  pad(layer, kElsewhere).onTouch(listener("right", true)).onTap(note("tap"));
  driver.press(kSpot, 1);
  driver.press(kElsewhere, 2);
  // Finger 1 lifts over the right pad, yet the left one hears the end. Finger 2 is cancelled by
  // the suspension, so its later release yields neither an end nor a tap.
  driver.release(kElsewhere, 1);
  stage.setSuspended(true);
  driver.release(kElsewhere, 2);
  EXPECT_THAT(log, ElementsAre("left began", "right began", "left ended", "right cancelled"));
}

TEST_F(InputTest, NoTapFollowsADragOrSlipsPastADialogThatCloses) {
  pad(layer).onTap(note("card"));
  // The finger is still on the card after 20 units, so it is the distance moved that rules out the
  // tap.
  driver.drag(kSpot, kSpot + Point{20, 0});
  const Group dialog = stage.dialogLayer().group();
  pad(dialog).onTap([] {}).onTouch([dialog](const Touch& touch) {
    // The dialog goes while the touch is being delivered. The card under it must not get that same
    // tap, only the next one.
    if (touch.ended()) dialog.remove();
    return true;
  });
  driver.tap(kSpot);
  EXPECT_THAT(log, IsEmpty());
  driver.tap(kSpot);
  EXPECT_THAT(log, ElementsAre("card"));
}

TEST_F(InputTest, AnAncestorCanTakeATouchAway) {
  const Group list = layer.group().onTouch(listener("list", true));
  // The move of 5 passes the limit of 4, so the button is cancelled and the list takes over.
  // Coming back to the start before the release does not return the touch to the button.
  list.interceptTouch([](const Touch& touch) { return touch.offset().y > 4; });
  pad(list).onTouch(listener("button", true)).onTap(note("tap"));
  driver.press(kSpot);
  driver.moveTo(kSpot + Point{0, 5});
  driver.release(kSpot);
  EXPECT_THAT(log, ElementsAre("button began", "button cancelled", "list ended"));
}

TEST_F(InputTest, TheKeyboardHasOneOwnerWhoMaySwallowTheBackKey) {
  const Subscription back = stage.backKey.on(note("back"));
  pad(layer).takeKeyboard(
      {.onText = [this](const std::string& text) { log.push_back(text); }, .onLost = note("lost")});
  driver.type("wool");
  // The first owner has no onKey, so the key goes on to the stage's backKey signal.
  driver.back();
  const Shape alert = pad(layer);
  // Taking the keyboard tells the previous owner that it is lost. This owner has no onText, so
  // "unheard" goes nowhere; its onKey removes it and returns true, which keeps that press from
  // backKey, while the next one gets through.
  alert.takeKeyboard({.onKey = [alert](const KeyPress&) { return alert.remove(), true; }});
  driver.type("unheard");
  driver.back();
  driver.back();
  EXPECT_THAT(log, ElementsAre("wool", "back", "lost", "back"));
}

TEST_F(InputTest, TheDriverFindsOnlyWhatIsOnTheScreen) {
  for (const Point at : {kSpot, kElsewhere, Point{-500, 0}}) {
    const std::string name = "card" + std::to_string(static_cast<int>(at.x));
    layer.group().at(at).named(name).text("pick").onTap(note(name));
  }
  EXPECT_EQ(driver.findAll("pick").size(), 2U);
  // A path names the parent first: the group card100, then the text inside it.
  driver.tap("card100/pick");
  EXPECT_THAT(log, ElementsAre("card100"));
  EXPECT_THROW(driver.tap("card-500"), std::runtime_error);
}

}  // namespace
}  // namespace velmora::platform
