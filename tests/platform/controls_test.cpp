/*
 * Operates the controls through a driver that presses, drags, turns the wheel and types nothing,
 * on a stage with a virtual clock. Callbacks append to one list, reported, so a test can check the
 * values, their order and the absence of extra reports in a single comparison. Positions are in
 * stage units, and most expected numbers follow from the area given to a control and the size of
 * its rows or segments. Advancing the player's time lets flings, springs and repeats run out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/controls/fitted_text.h"
#include "platform/controls/scroll_view.h"
#include "platform/controls/segmented_control.h"
#include "platform/controls/slider.h"
#include "platform/controls/stepper.h"
#include "platform/controls/table_view.h"
#include "platform/system/folders.h"

namespace velmora::platform {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

struct ControlsTest : testing::Test {
  std::function<void(int)> recorder() {
    return [this](int value) { reported.push_back(value); };
  }

  // The order matters: the stage is built on the loop, the player and the view on the stage.
  EventLoop loop{EventLoop::Clock::Virtual};
  Stage stage{loop, findResourceFolder().value_or("res")};
  driver::Driver player{stage};
  Group view = stage.sceneLayer().group();
  std::vector<int> reported;
};

/// A view 300 high on twenty items of 100, each of which reports its taps.
struct ScrollViewTest : ControlsTest {
  ScrollViewTest() {
    for (int item = 0; item < 20; ++item) {
      list.append(list.content().rectAt({0, item * 100.0, 200, 100}).onTap([this, item] {
        reported.push_back(item);
      }));
    }
  }

  // The first 20 units only turn the press into a drag and do not scroll: from 390 to 170 the list
  // moves 200, not 220. The pause at the end lets the finger's speed die away, so that the release
  // starts no fling.
  void dragAndRest(double from, double to) {
    player.press({200, from});
    player.moveTo({200, from + (to < from ? -20 : 20)});
    player.moveTo({200, to});
    player.advance(200ms);
  }

  // On screen the view spans y from 100 to 400. The content is 20 * 100 + 10 = 2010 high, so the
  // largest offset is 2010 - 300 = 1710.
  ScrollView list = ScrollView::create(view, {.area = {100, 100, 200, 300}, .bottomPadding = 10});
};

TEST_F(ScrollViewTest, ATapReachesTheItemButADragScrolls) {
  player.tap(Point{200, 250});
  dragAndRest(390, 170);
  player.release({200, 170});
  player.advance(2s);
  EXPECT_DOUBLE_EQ(list.offset(), 200);
  // The same spot now shows another item: 250 - 100 + 200 = 350 lies in item 3, where before the
  // drag 150 lay in item 1.
  player.tap(Point{200, 250});
  player.tap(Point{200, 450});  // An item lies here, outside the view.
  EXPECT_THAT(reported, ElementsAre(1, 3));
}

TEST_F(ScrollViewTest, AFlingCoastsUntilItIsCaught) {
  player.drag({200, 350}, {200, 150}, 160ms);
  const double released = list.offset();
  player.advance(100ms);
  const double caught = list.offset();
  EXPECT_GT(caught, released + 50);
  // This touch stops the moving list and must not count as a tap on the item beneath.
  player.tap(Point{200, 250});
  player.advance(2s);
  EXPECT_DOUBLE_EQ(list.offset(), caught);
  EXPECT_THAT(reported, ElementsAre());
  EXPECT_FALSE(loop.timeToNextTimer()) << "A list at rest needs no frames";
}

TEST_F(ScrollViewTest, SpringsBackFromBeyondItsEnd) {
  dragAndRest(150, 350);
  EXPECT_LT(list.offset(), 0);
  player.release({200, 350});
  player.advance(1s);
  EXPECT_DOUBLE_EQ(list.offset(), 0);
}

TEST_F(ScrollViewTest, NotchesOfTheWheelAddUp) {
  player.wheel({200, 200}, -1);
  player.advance(1s);
  const double notch = list.offset();
  EXPECT_GT(notch, 0);
  player.wheel({200, 200}, -1);
  // Two notches without a pause: the second has to add to the target of the first, not to the
  // place the list has reached so far, or the sum falls short of three.
  player.wheel({200, 200}, -1);
  player.advance(1s);
  EXPECT_DOUBLE_EQ(list.offset(), 3 * notch);
}

TEST_F(ScrollViewTest, ScrollsItselfSteadilyUntilAFingerTakesOver) {
  // The target is cut to the largest offset, 1710, and the speed is even, so half the time brings
  // half the way.
  list.scrollTo(9999, 10s);
  player.advance(5s);
  EXPECT_NEAR(list.offset(), 1710 / 2.0, 5);
  dragAndRest(300, 280);
  const double held = list.offset();
  // While the finger holds the list this request is dropped, not put off until the release.
  list.scrollToEnd();
  player.release({200, 280});
  player.advance(10s);
  EXPECT_DOUBLE_EQ(list.offset(), held);
}

TEST_F(ControlsTest, TableRowsScrollUnderTheirCategoryAndCloseUp) {
  const TableView table = TableView::create(view, {.area = {0, 100, 400, 150}});
  const Group heading = table.insertRow({.isCategory = true});
  for (int row = 1; row <= 5; ++row) table.insertRow({}).text(std::to_string(row)).at(50, 25);

  // Row 1 lies here, since rows are 50 high and the heading takes 100 to 150.
  player.press({200, 175});
  EXPECT_TRUE(player.sees("pressed"));
  player.release({200, 175});
  EXPECT_FALSE(player.sees("pressed"));

  // Far more than needed, so the list stops at its end: six rows make 300, less 150 for the view,
  // an offset of 150. Row 5 then stands at 100 + 250 - 150 = 200, while the heading stays at the
  // top.
  player.wheel({200, 175}, -10);
  player.advance(1s);
  EXPECT_DOUBLE_EQ(heading.toScreen().y, 100);
  EXPECT_DOUBLE_EQ(table.row(5).toScreen().y, 200);

  table.deleteRow(1, 100ms);
  // Row numbers close up at once, though the animation is still running. After the first deletion
  // index 3 is the row labelled 4, so this removes 4 and 5, and the next call finds no row 3 and
  // changes nothing.
  table.deleteRowsFrom(3, 100ms);
  table.deleteRow(3);
  ASSERT_EQ(table.rowCount(), 3);
  player.advance(1s);
  EXPECT_FALSE(player.sees("1"));
  EXPECT_DOUBLE_EQ(player.centreOf("2").y, 175);
  EXPECT_DOUBLE_EQ(player.centreOf("3").y, 225);
}

TEST_F(ControlsTest, ALockedTableStaysPut) {
  const TableView table = TableView::create(view, {.area = {0, 0, 400, 100}, .locked = true});
  // Five rows need 250 in a view of 100, so an unlocked table would have room to scroll.
  for (int row = 0; row < 5; ++row) table.insertRow({});
  player.drag({200, 90}, {200, 10});
  player.wheel({200, 50}, -3);
  player.advance(1s);
  EXPECT_DOUBLE_EQ(table.row(0).toScreen().y, 0);
}

TEST_F(ControlsTest, TheSliderFollowsTheFingerWithinItsRange) {
  const Sheet skin = Sheet::grid("controls/slider.png", {64, 60}, 5, 5);
  const Slider slider =
      Slider::create(view, {.skin = skin, .value = 50, .onChange = recorder()}).at(500, 300);
  player.press({520, 300});  // On the handle, off its centre.
  // The value follows the movement since the press, so holding the handle off its centre causes no
  // jump. Here 84 units add 25 to the starting 50, and the next move runs past the end and stops
  // at 100.
  player.moveTo({520 + 84, 310});
  player.moveTo({900, 500});
  player.release({900, 500});
  player.tap(Point{305, 300});
  EXPECT_THAT(reported, ElementsAre(75, 100, 0));
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(ControlsTest, TheStepperRepeatsWhileHeldAndKeepsToItsLimits) {
  const Sheet skin = Sheet::grid("controls/stepperSheet.png", {204, 94}, 5, 5);
  const Stepper stepper =
      Stepper::create(view, {.skin = skin, .maximum = 4, .onChange = recorder()}).at(500, 300);
  // The value starts at 0, its lower limit, so this reports nothing.
  player.tap("minus");
  player.hold("plus", 400ms);
  player.advance(2s);
  EXPECT_THAT(reported, ElementsAre(1));
  player.hold("plus", 5s);
  // Lowers the value from 4 to 2 without a report, which is why the next tap reports 1.
  stepper.setMaximum(2);
  player.tap("minus");
  EXPECT_THAT(reported, ElementsAre(1, 2, 3, 4, 1));

  player.press(player.centreOf("minus"));
  // With the value back at 2 a repeat would have something to count down. That only the 0 from the
  // press itself is reported shows that removal ends the repeat.
  stepper.setValue(2);
  stepper.remove();
  player.advance(5s);
  EXPECT_THAT(reported, ElementsAre(1, 2, 3, 4, 1, 0));
}

TEST_F(ControlsTest, SegmentsReportTheirNumberAndFitTheirLabels) {
  const SegmentedControl control =
      SegmentedControl::create(view, {.skin = Sheet::grid("controls/segmentSheet.png", {35, 68}, 7, 7),
                                      .labels = {"Spielnachrichten", "b", "c"},
                                      .selected = 3,
                                      .onPress = recorder()});
  EXPECT_EQ(control.segmentNumber(), 3);
  // Segments are 100 wide and numbered from 1, so 95 and 105 lie on either side of the first
  // border.
  player.tap(Point{95, 30});
  player.tap(Point{105, 30});
  EXPECT_THAT(reported, ElementsAre(1, 2));
  EXPECT_EQ(control.segmentNumber(), 2);
  EXPECT_LT(player.find("Spielnachrichten").width(), 100);
}

TEST_F(ControlsTest, ALabelShrinksNoFurtherThanReadsAndThenLosesItsEnd) {
  const TextStyle style{.font = "Noto Sans", .size = 30};
  // A little too wide, it only shrinks.
  const Text near = view.text("Registrieren", style);
  const double natural = near.width();
  // A 0 in the box leaves that direction unlimited.
  shrinkToFit(near, {natural * 0.9, 0});
  EXPECT_EQ(near.text(), "Registrieren");
  EXPECT_LT(near.style().size, 30);
  EXPECT_LE(near.width(), natural * 0.9);

  // Far too wide, it stops where the digits of Noto Sans, 0.735 of its size, are 10 units tall, and ends in
  // an ellipsis.
  const Text far = view.text("Hanno the Navigator of Carthage", style);
  shrinkToFit(far, {120, 0});
  EXPECT_NEAR(far.style().size, 13.6, 0.1);
  EXPECT_THAT(far.text(), AllOf(StartsWith("Hanno"), EndsWith("\u2026")));
  EXPECT_LE(far.width(), 120);

  // Set smaller than that to begin with, it keeps its size.
  const Text small = view.text("Carthage makes one", {.font = "Noto Sans", .size = 10});
  shrinkToFit(small, {40, 0});
  EXPECT_EQ(small.style().size, 10);
  EXPECT_THAT(small.text(), EndsWith("\u2026"));
  EXPECT_LE(small.width(), 40);

  // A wrapped text too tall for its box keeps its first lines.
  const Text wrapped = view.text("Shipping costs twelve gold and you have nine",
                                 {.font = "Noto Sans", .size = 14, .width = 120});
  shrinkToFit(wrapped, {0, 45});
  EXPECT_LE(wrapped.height(), 45);
  EXPECT_THAT(wrapped.text(), AllOf(StartsWith("Shipping"), EndsWith("\u2026")));
}

TEST_F(ControlsTest, AnEllipsisCutsOnlyBetweenWholeCharacters) {
  // Each Thai letter here carries one mark or two; none may be parted from its letter.
  const std::string whole = "ทั้งหมดที่นี่ทั้งหมด";
  const Text label = view.text(whole, {.font = "Noto Sans Thai", .size = 14});
  for (const double room : {30.0, 45.0, 60.0, 75.0}) {
    // shrinkToFit changes both the text and its size, so each round must restore them.
    label.setText(whole).setFontSize(14);
    shrinkToFit(label, {room, 0});
    const std::string cut = label.text();
    ASSERT_THAT(cut, EndsWith("\u2026")) << room;
    // The ellipsis takes several bytes in UTF-8, so its length is measured, not assumed to be one.
    const std::string kept = cut.substr(0, cut.size() - std::string("\u2026").size());
    ASSERT_TRUE(whole.starts_with(kept)) << room;
    // The character after the cut is a letter, not a mark of the last one kept.
    const std::string rest = whole.substr(kept.size());
    for (const char* mark : {"\u0E31", "\u0E34", "\u0E35", "\u0E49", "\u0E48"})
      EXPECT_FALSE(rest.starts_with(mark)) << room << " leaves " << rest;
  }
}

}  // namespace
}  // namespace velmora::platform
