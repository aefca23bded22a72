/*
 * Works buttons, check boxes, text fields, segments, tables and a scrolling column through
 * simulated touches and keys, and measures where their text lands. The tests share the Toolkit
 * fixture: controls are built in its view, the driver acts on them at kCentre or kElsewhere, and
 * the count callback shows up in calls, which the assertions read. Timed behaviour is tested by
 * passing frames or advancing the driver. Layout tests compare screen bounds instead, mostly with
 * long or non-Latin text.
 */
#include <gmock/gmock.h>
#include <algorithm>

#include "layout/layout_check.h"
#include "toolkit.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/data_table.h"
#include "ui/input_text.h"
#include "ui/label.h"
#include "ui/scrolling_view.h"
#include "ui/segments.h"

namespace velmora::ui {
namespace {

using testing::Each;
using testing::ElementsAre;
using Controls = Toolkit;

TEST_F(Controls, ButtonFiresOnlyWhenReleasedInside) {
  newDefaultButton(core, view, "submit", count).at(kCentre);
  driver.drag(kCentre, kElsewhere);
  driver.drag(kElsewhere, kCentre);
  EXPECT_EQ(calls, 0);
  // Of the two drags, just the first began on the button, so one sound is due although neither
  // drag fires.
  EXPECT_EQ(audio.timesPlayed("buttonSelect"), 1);

  // Leaving and coming back within one press still counts as a press, unlike the long press below,
  // which straying cancels for good.
  driver.press(kCentre);
  driver.moveTo(kElsewhere);
  driver.moveTo(kCentre);
  driver.release(kCentre);
  EXPECT_EQ(calls, 1);
}

TEST_F(Controls, DisabledButtonIsSilentAndLetsNothingThrough) {
  // The shield under the button shares the count callback, so a tap that leaked through the
  // disabled button would raise calls as well.
  newShield(view, theme::ColorWhite).onTap(count);
  const Button button = newDefaultButton(core, view, "submit", count).at(kCentre).Enable(false);
  driver.tap(kCentre);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(audio.plays.empty());

  driver.tap(button.Enable(true));
  EXPECT_EQ(calls, 1);
}

TEST_F(Controls, EventListenerTakesThePlaceOfPressAndRelease) {
  std::vector<std::string> heard;
  const auto listen = [&](const PressEvent& event) {
    heard.push_back(event.id + (event.phase == PressEvent::Phase::Press ? " down" : " up"));
  };
  driver.tap(newTextButton(core, view, "submit", count, {.onPress = count, .onEvent = listen}).at(kCentre));
  EXPECT_THAT(heard, ElementsAre("submit down", "submit up"));
  // count is given both as the button's action and as onPress, so zero shows that the listener
  // displaced the two of them.
  EXPECT_EQ(calls, 0);
}

TEST_F(Controls, LongPressFiresOnceWithTheFingerStillDown) {
  // Switching the button off and on first checks that its timer still works after being disabled.
  newTextButton(core, view, "submit", count, {.timer = true}).at(kCentre).Enable(false).Enable(true);
  // A hold of 60 frames is too short and must leave nothing behind: were it carried over, the next
  // press would fire after about 40 frames, well inside the 99 checked below.
  driver.hold(kCentre, 60 * stage.framePeriod());
  driver.press(kCentre);
  passFrames(99);
  EXPECT_EQ(calls, 0);
  // Silent at 99 frames and fired by 102, so the threshold is pinned to within three frames.
  passFrames(3);
  EXPECT_EQ(calls, 1);
  // Another 200 frames would be enough for a second firing if the timer repeated, and the release
  // must not add one either.
  passFrames(200);
  driver.release(kCentre);
  EXPECT_EQ(calls, 1);
}

TEST_F(Controls, InterruptedLongPressNeverFires) {
  const std::pair<const char*, std::function<void(const Button&)>> interruptions[] = {
      {"finger strays", [&](const Button&) { driver.moveTo(kElsewhere), driver.moveTo(kCentre); }},
      {"disabled", [](const Button& button) { button.Enable(false); }},
      {"hidden", [](const Button& button) { button.Show(false); }},
      {"removed", [](const Button& button) { button.remove(); }}};
  for (const auto& [name, interrupt] : interruptions) {
    const Button button = newTextButton(core, view, "submit", count, {.timer = true}).at(kCentre);
    driver.press(kCentre);
    // 50 frames is about half the threshold, so the press is pending when the interruption comes.
    // The 200 after it would carry an uncancelled timer far past its end.
    passFrames(50);
    interrupt(button);
    passFrames(200);
    driver.release(kCentre);
    // Resets calls while reading it, so that a failure in one case is not counted again in the
    // next.
    EXPECT_EQ(std::exchange(calls, 0), 0) << name;
    view.clear();
  }
}

TEST_F(Controls, LongLabelStaysBetweenTheIconAndTheButtonsEnd) {
  const std::string text = "Einstellungen zurücksetzen 設定をリセットする";
  const Button button = newTextImageButton(core, view, text, "mail", {}, {.overlayOffset = -150}).at(kCentre);
  // Too long to read at any size that fits, it loses its end.
  const std::vector<platform::Text> texts = driver.texts();
  // The label is expected to be cut short, so it is looked up by its first word and not by the
  // whole text.
  const auto shown = std::find_if(texts.begin(), texts.end(), [](const platform::Text& each) {
    return each.text().starts_with("Einstellungen");
  });
  ASSERT_NE(shown, texts.end());
  EXPECT_TRUE(shown->text().ends_with("\u2026")) << shown->text();
  const Rect label = shown->screenBounds();
  // One unit of slack is allowed towards the icon; the far end must stay strictly inside half the
  // button's width from its centre.
  EXPECT_GE(label.left, button.icon().screenBounds().right() - 1);
  EXPECT_LT(label.right(), kCentre.x + theme::largeButtonWidth / 2);
}

TEST_F(Controls, ALabelSitsInItsButtonByItsLetters) {
  // A script face leaves room above its capitals for flourishes: centred by its box, the descender of the
  // p ran into the lower rim of a button at half size.
  for (const char* text : {"Computer", "Choose", "Submit"}) {
    const Button button =
        newTextButton(core, view, text, {}, {.size = theme::buttonFontSize + 8, .scale = 0.5});
    button.at(kCentre);
    // The check covers the whole stage, so the button is removed at the end of the pass to keep it
    // from clashing with the next one at the same spot.
    for (const layout::Fault& fault : layout::checkLayout(stage)) ADD_FAILURE() << layout::describe(fault);
    button.remove();
  }
}

TEST_F(Controls, ALabelKeepsAGapFromItsIcon) {
  // As the profile's buttons are made.
  for (const std::string text : {"रजिस्टर करें", "Registrieren", "Регистрация"}) {
    const Button button = newTextImageButton(core, view, text, "vsign", {},
                                             {.image = theme::ButtonImageName,
                                              .size = 36,
                                              .width = 288,
                                              .overlayScale = 0.6,
                                              .overlayOffset = -84});
    EXPECT_GE(driver.find(text).screenBounds().left, button.icon().screenBounds().right() + 4) << text;
    view.clear();
  }
}

TEST_F(Controls, LabelsFitTheirBoxInAnyScript) {
  for (const char* text :
       {"WWWWWWWWWWWWWWWWWWWW", "地中海の商人になって布を織り船で運ぼう", "Торговцы Средиземного моря"}) {
    // The 2 units over the width of 300 are tolerance. The second label may wrap, so there it is
    // the height that is bounded.
    EXPECT_LE(newLabel(core, view, text, {.size = 48, .width = 300}).width(), 302) << text;
    EXPECT_LE(newLabel(core, view, text, {.size = 48, .width = 200, .wrapHeight = 90}).height(), 90) << text;
  }
}

TEST_F(Controls, ATableCutsAColumnThatReachesPastItsEndSoThatTheTextStaysClearOfTheFrame) {
  constexpr Rect kArea{0, 0, 300, 200};
  const auto table = platform::TableView::create(view.group().at(kCentre), {.area = kArea});
  // The second column runs from 180 to 320, 20 units past the table's end at 300. Its text must
  // therefore give up those 20 and 4 more for the gap.
  RowLayout layout{.columns = {{0, 180, Align::Left}, {180, 140}}};
  addHeaderRow(core, table, layout, {"Name", "WWWWWWWWWWWW"});
  addDataRow(core, table, layout, {"Name", "WWWWWWWWWWWW"});
  const std::vector<Node> cells = driver.findAll("WWWWWWWWWWWW");
  ASSERT_EQ(cells.size(), 2U) << "the header and the data";
  for (const Node& cell : cells) {
    // The table's right edge is converted to screen coordinates, because the cell's bounds are
    // given in them.
    EXPECT_LE(cell.screenBounds().right(), table.toScreen({kArea.right(), 0}).x - 4);
  }
}

TEST_F(Controls, ALongNameInATableTakesTwoLinesOfATallerRowRatherThanShrinking) {
  const auto table = platform::TableView::create(view.group().at(kCentre), {.area = {0, 0, 680, 460}});
  const RowLayout layout{.columns = columnsFrom(24, {{180, Align::Left}, {120}})};
  const std::string longName = "Hanno the Navigator of Carthage";
  addDataRow(core, table, layout, {"Marco", "48,250"});
  addDataRow(core, table, layout, {longName, "27,140"});
  addDataRow(core, table, layout, {"Zenobia", "36,187"});
  const platform::Text name = platform::asText(driver.find(longName));
  // The long name may be set a little smaller than a short one, down to 70 percent of its size;
  // beyond that it has to wrap.
  EXPECT_GE(name.style().size, 0.7 * platform::asText(driver.find("Marco")).style().size);
  EXPECT_EQ(name.lines().size(), 2U);
  // The two lines must be paid for by a taller row: the name ends above the following row, and its
  // neighbour in the same row starts below the row before.
  EXPECT_LE(name.screenBounds().bottom(), driver.find("Zenobia").screenBounds().top);
  EXPECT_GT(driver.find("27,140").screenBounds().top, driver.find("48,250").screenBounds().bottom());
}

TEST_F(Controls, AHeaderWidensItsColumnThenWrapsBeforeAllTheHeadersShrinkAlike) {
  struct Case {
    std::vector<std::string> headers;
    /// What the outer columns' data needs; below 0 they have no room to lend the middle one.
    double least;
    bool widens;
    bool wraps;
    bool shrinks;
  };
  // The middle column starts 80 wide. With least at 30, each outer column of 100 can spare up to
  // 70, so a long single word gets its width. Without room to borrow, a header with spaces wraps,
  // and one without spaces can only shrink.
  const Case cases[] = {
      {{"Name", "Goldgoldgold", "VP"}, 30, true, false, false},
      {{"Name", "Gold and more gold", "VP"}, -1, false, true, false},
      {{"Name", "Goldgoldgoldgoldgold", "VP"}, -1, false, false, true},
  };
  for (const auto& [headers, least, widens, wraps, shrinks] : cases) {
    SCOPED_TRACE(headers[1]);
    const Group parent = view.group().at(kCentre);
    const auto table = platform::TableView::create(parent, {.area = {0, 0, 360, 200}});
    RowLayout layout{
        .columns = columnsFrom(0, {{100, Align::Left, least}, {80}, {100, Align::Center, least}}),
        .height = 42};
    // The header row goes first because it may change the layout: it widens the middle column in
    // place, and the data row then has to use the same columns.
    addHeaderRow(core, table, layout, headers);
    addDataRow(core, table, layout, {"Tyre", "12", "3"});
    EXPECT_EQ(layout.columns[1].width > 80, widens);
    // The third column must begin exactly where the second now ends, so widening leaves neither a
    // gap nor an overlap.
    EXPECT_NEAR(layout.columns[2].left, layout.columns[1].left + layout.columns[1].width, 1e-9);

    std::vector<double> sizes;
    for (const std::string& header : headers)
      sizes.push_back(platform::asText(driver.find(header)).style().size);
    // The headers share one size even when just the middle one is too long, so shrinking one
    // shrinks them all.
    EXPECT_THAT(sizes, Each(sizes.front()));
    EXPECT_EQ(sizes.front() < layout.fontSize, shrinks);
    const platform::Text middle = platform::asText(driver.find(headers[1]));
    EXPECT_EQ(middle.lines().size() > 1, wraps);
    EXPECT_LE(middle.width(), layout.columns[1].width);
    EXPECT_LE(middle.screenBounds().bottom(), driver.find("12").screenBounds().top);
    // Takes this case's texts away, since the next case looks up "12" and "Name" again.
    parent.remove();
  }
}

TEST_F(Controls, CheckBoxReportsOnlyThePlayersChanges) {
  std::vector<bool> reported;
  const CheckBoxButton box = newDefaultCheckBoxButton(core, view, "showHelp", true, [&](bool on) {
                               reported.push_back(on);
                             }).at(kCentre);
  driver.tap(box);
  driver.drag(kCentre, kElsewhere);
  // A disabled box ignores the tap: the state stays false from the first tap, and nothing is
  // reported.
  driver.tap(box.Enable(false));
  EXPECT_FALSE(box.State());

  driver.tap(box.Enable(true).SetState(true));
  // The box starts on. The first tap reports false, the drag and the disabled tap report nothing,
  // SetState(true) turns it on silently, and the last tap reports false again.
  EXPECT_THAT(reported, ElementsAre(false, false));
}

TEST_F(Controls, InputTextTakesWhatWasTypedWhenItCloses) {
  std::vector<std::string> submitted;
  const InputText input = newInputText(
      view, {.placeholder = "Port", .onTextSubmitted = [&](const auto& text) { submitted.push_back(text); }});
  // Submitting an untouched field yields no text, not even the placeholder, and does not call the
  // callback: the list checked at the end has no entry for it.
  input.at(kCentre).ForceSubmit();
  EXPECT_EQ(input.GetText(), std::nullopt);

  driver.tap(input);
  driver.type("harbour");
  driver.key(platform::Key::Enter);
  EXPECT_TRUE(driver.sees("harbour"));

  // Reopening the field carries on from the text it holds, so typing one letter turns "harbour"
  // into "harbours".
  driver.tap(input);
  driver.type("s");
  input.ForceSubmit();
  EXPECT_EQ(input.GetText(), "harbours");
  EXPECT_THAT(submitted, ElementsAre("harbour", "harbours"));
}

TEST_F(Controls, InputTextCanKeepWhatWasTypedOffTheScreen) {
  const InputText secret = newInputText(view, {.isSecure = true}).at(kCentre);
  const InputText chat =
      newInputText(view, {.placeholder = "Say", .deleteTextOnSubmit = true}).at(kElsewhere);
  for (const InputText& input : {secret, chat}) {
    driver.tap(input);
    driver.type("harbour");
    driver.key(platform::Key::Enter);
  }
  // The two fields hide the word differently: the secure one still holds it and returns it, while
  // the other has emptied itself and shows its placeholder again.
  EXPECT_FALSE(driver.seesText("harbour"));
  EXPECT_EQ(secret.GetText(), "harbour");
  EXPECT_EQ(chat.GetText(), std::nullopt);
  EXPECT_TRUE(driver.sees("Say"));
}

TEST_F(Controls, SegmentLabelsKeepTheirMarksOffTheRimAndShareOneLine) {
  stage.setLanguage("th");
  const std::vector<std::string> labels{"ทั้งหมด", "มาก", "น้อย", "น้อยสุด"};
  const auto control = createSegmentControl(view, {}, labels, 1, 120);
  // The rim ends 9 units below the frames' top; letters keep 4 units from it, which with its soft
  // edge leaves 2 pixels in the smallest window.
  const double faceTop = control.screenBounds().top + 9;
  const double y = platform::asText(driver.find(labels.front())).y();
  for (const std::string& label : labels) {
    const platform::Text text = platform::asText(driver.find(label));
    // ink().top is added to the top of the text's box to find where the drawn marks begin, as the
    // box alone may start higher.
    EXPECT_GE(text.screenBounds().top + text.ink().top, faceTop + 4) << label;
    EXPECT_EQ(text.y(), y) << label;
  }
}

TEST_F(Controls, SegmentsCountFromOne) {
  int pressed = 0;
  const auto control = createSegmentControl(
      view, [&](int number) { pressed = number; }, {"a", "b", "c"}, 3, 100);
  // The initial 3 selects the last of three labels, and tapping the first reports 1; a count from
  // zero would fail both checks.
  EXPECT_EQ(control.segmentNumber(), 3);
  driver.tap("a");
  EXPECT_EQ(pressed, 1);
}

TEST_F(Controls, ScrollingViewReachesItsEndThoughTheWindowChanges) {
  stage.resize({800, 1200});
  ScrollingView column(core, view, 112, 800, true);
  for (int line = 0; line < 30; ++line) column.createFixedSizeLabel("line", 4, 24, theme::fgColor);
  const Button last = column.createButton("submit", 8, 1, count);
  // The window changes after the column is filled, so the end of the scroll has to follow the new
  // size and not the one the column was built for.
  stage.resize({1280, 720});
  column.scrollToEnd(scene, 1s);
  driver.advance(1600ms);
  // At its end the column leaves 20 units between the last button and the bottom of the safe area.
  EXPECT_NEAR(last.screenBounds().bottom(), stage.metrics().safe.bottom() - 20, 1);

  column.HideAndDestroy(scene, count);
  driver.advance(600ms);
  EXPECT_EQ(calls, 1);
  // The handle turns false once its node is gone, which shows that the column took its children
  // with it.
  EXPECT_FALSE(last);
}

}  // namespace
}  // namespace velmora::ui
