/*
 * Plays a user at text fields, alerts and the activity indicator on a stage whose clock is
 * virtual, so time passes only when a test advances it. Input goes in through the driver or
 * straight to the stage, and the callbacks of the controls write to one log. The tests compare
 * that log as a whole, which checks the order of events and also that nothing else happened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/native/activity_indicator.h"
#include "platform/native/alert.h"
#include "platform/native/text_field.h"
#include "platform/system/folders.h"

namespace velmora::platform {
namespace {

using testing::ElementsAre;

struct NativeTest : testing::Test {
  // Replaces the two callbacks in `options` with ones that write to the log. The field stands at
  // (500, 100), the point that the caret test taps.
  TextField focusedField(TextFieldOptions options = {}) {
    options.onSubmitted = [this](const std::string& text) { log.push_back("submitted " + text); };
    options.onEnded = [this](const std::string& text) { log.push_back("ended " + text); };
    TextField field = TextField::create(stage.sceneLayer(), std::move(options)).at(500, 100);
    field.focus();
    return field;
  }

  // Buttons are numbered from 1, so cancelling the alert "A" logs "A1" and retrying logs "A2".
  AlertOptions question(const std::string& title) {
    return {title, "Well?", {"Cancel", "Retry"}, [this, title](int button) {
              log.push_back(title + std::to_string(button));
            }};
  }

  void keys(std::initializer_list<KeyPress> presses) const {
    for (const KeyPress& press : presses) stage.input().key(press);
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  Stage stage{loop, findResourceFolder().value_or("res")};
  driver::Driver player{stage};
  std::vector<std::string> log;
  // Logs just the presses of back that no field or alert has used up.
  Subscription back = stage.backKey.on([this] { log.emplace_back("back"); });
  Subscription copied = stage.copied.on([this](const std::string& text) { log.push_back("copied " + text); });
};

TEST_F(NativeTest, EditingKeysWorkOnWholeCharactersWordsAndSelections) {
  const TextField field = focusedField({.text = "añ船 two three"});
  // From the end, the first key removes "three". Then the caret goes behind "a", Delete takes "ñ",
  // and Backspace takes "船" after a step over it, each a whole character of several bytes.
  keys({{.key = Key::Backspace, .control = true},
        {Key::Home},
        {Key::Right},
        {Key::Delete},
        {Key::Right},
        {Key::Backspace}});
  EXPECT_EQ(field.text(), "a two ");
  // The caret is behind "a", so the selection is " two" with its leading space. Cutting it leaves
  // "a ", and the "!" lands between the two.
  keys({{.key = Key::Right, .shift = true, .control = true}, {Key::Cut}});
  player.type("!");
  keys({{Key::Enter}, {Key::SelectAll}});
  player.type("new");
  // The first back ends the editing, the second finds no focused field and reaches the stage.
  keys({{Key::Back}, {Key::Back}});
  EXPECT_THAT(log, ElementsAre("copied  two", "submitted a! ", "ended new", "back"));
}

TEST_F(NativeTest, PastedTextIsMadeOneValidLineThatFits) {
  const TextField field = focusedField({.maxLength = 6});
  // The line break becomes one space, the control character vanishes and the invalid byte turns
  // into U+FFFD. That makes four characters with "a" and "b", so two of the three "船" fit into
  // six, and the later "x" does not.
  player.type("a\r\nb\x01\xFF船船船");
  player.type("x");
  EXPECT_EQ(field.text(), "a b\uFFFD船船");
}

TEST_F(NativeTest, ASecureFieldNeitherShowsNorCopiesItsText) {
  const TextField field = focusedField({.isSecure = true});
  player.type("sé船t");
  // Backspace still removes a whole character, but Cut leaves the text alone and reports no copy.
  keys({{Key::Left}, {Key::Backspace}, {Key::SelectAll}, {Key::Cut}});
  EXPECT_EQ(field.text(), "sét");
  EXPECT_TRUE(player.sees("•••"));
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(NativeTest, AnUnfinishedCompositionShowsButIsNotYetText) {
  const TextField field = focusedField({.text = "ab"});
  player.key(Key::Left);
  stage.input().composition("ふね");
  // While a composition is open, Enter belongs to it and submits nothing. The text typed next
  // takes the place of the composition.
  player.key(Key::Enter);
  EXPECT_TRUE(player.sees("aふねb"));
  EXPECT_EQ(field.text(), "ab");
  player.type("船");
  player.key(Key::Enter);
  EXPECT_THAT(log, ElementsAre("submitted a船b"));
}

TEST_F(NativeTest, TheCaretStaysInViewAndFollowsATap) {
  // Sixty wide letters are far longer than the field, so the text has to scroll to keep the caret
  // visible at either end.
  const TextField field = focusedField({.size = {200, 50}, .text = std::string(60, 'm')});
  EXPECT_TRUE(field.screenBounds().contains(player.find("caret").toScreen()));
  player.key(Key::Home);
  EXPECT_TRUE(field.screenBounds().contains(player.find("caret").toScreen()));
  player.tap(Point{500, 100});
  EXPECT_NEAR(player.find("caret").toScreen().x, 500, 12);
}

TEST_F(NativeTest, OneThingAtATimeHasTheKeyboard) {
  // The handle is dropped at once, but the field stays on the stage and still reports its end when
  // the second one takes the focus.
  focusedField({.text = "first"});
  const TextField second = focusedField();
  player.type("second");
  showAlert(stage, question("A"));
  player.type("lost");
  EXPECT_THAT(log, ElementsAre("ended first", "ended second"));
  EXPECT_EQ(second.text(), "second");
}

TEST_F(NativeTest, AlertsShieldTheSceneAndAreAnsweredTopmostFirst) {
  stage.sceneLayer().rectAt(stage.metrics().full).onTap([this] { log.emplace_back("scene"); });
  for (const char* title : {"A", "B", "C"}) showAlert(stage, question(title));
  // Back and Enter have to reach the alerts even when nothing holds the keyboard.
  stage.releaseKeyboard();
  player.advance(1s);
  player.tap(Point{10, 10});
  // Back picks the first button of the topmost alert, C, and Enter the last button of B. After A
  // is cancelled by a tap, back passes through to the stage.
  player.back();
  player.key(Key::Enter);
  player.tap("Cancel");
  player.back();
  EXPECT_THAT(log, ElementsAre("C1", "B2", "A1", "back"));
}

TEST_F(NativeTest, AlertsGoUnansweredWithTheirOwner) {
  {
    Alerts alerts(stage);
    alerts.show(question("A"));
    EXPECT_TRUE(alerts.showing());
  }
  // Destroying the owner removes the alert without calling its callback, so the log stays empty.
  EXPECT_FALSE(player.sees("alert"));
  EXPECT_THAT(log, ElementsAre());
}

TEST_F(NativeTest, ALongMessageLeavesTheButtonsOnTheScreen) {
  showAlert(stage, {.title = "Error!", .message = std::string(5000, 'x')});
  player.advance(1s);
  EXPECT_LT(player.find("alertButton1").screenBounds().bottom(), kCanvas.height);
}

TEST_F(NativeTest, TheActivityIndicatorBlocksAllButAlerts) {
  stage.sceneLayer().rectAt(stage.metrics().full).onTap([this] { log.emplace_back("scene"); });
  showAlert(stage, question("A"));
  setActivityIndicator(stage, true);
  // Turned on twice and off once below: the indicator is a switch, not a count.
  setActivityIndicator(stage, true);
  player.advance(1s);
  // The alert was shown before the indicator and can still be answered. The next tap finds no
  // alert, so it is the indicator that keeps it from the scene.
  player.tap("Retry");
  player.tap(Point{10, 10});
  setActivityIndicator(stage, false);
  player.tap(Point{10, 10});
  EXPECT_THAT(log, ElementsAre("A2", "scene"));
}

}  // namespace
}  // namespace velmora::platform
