/*
 * Opens message boxes, notices and loading labels, and checks how they close, what they report and
 * how their text breaks into lines. Boxes are answered through the driver or removed with their
 * owner, and core.state.popupShowing must be false afterwards. The line-break tests find a text on
 * the stage by a fragment and examine its lines. The timed tests look just before and just after
 * the moment something should vanish.
 */
#include <ranges>

#include "platform/native/activity_indicator.h"
#include "toolkit.h"
#include "ui/button.h"
#include "ui/message_box.h"
#include "ui/notices.h"

namespace velmora::ui {
namespace {

using Messages = Toolkit;

TEST_F(Messages, BoxShieldsTheScreenUntilAButtonClosesIt) {
  // This button lies outside the box and counts its taps, so a calls of zero at the end proves
  // that the shield swallowed them.
  newDefaultButton(core, view, "submit", count).at(kElsewhere);
  for (const std::string button : {"OKButtonText", "CancelButtonText"}) {
    std::string answer;
    // The flag is raised by hand here; what is tested is that closing the box lowers it, whichever
    // button is used.
    core.state.popupShowing = true;
    const Group box = messageBox(core, {.title = "Leave?",
                                        .onok = [&] { answer += "OKButtonText"; },
                                        .oncancel = [&] { answer += "CancelButtonText"; }});
    driver.tap(kElsewhere);
    driver.tap(button);
    EXPECT_EQ(answer, button);
    EXPECT_FALSE(box);
    EXPECT_FALSE(core.state.popupShowing);
  }
  EXPECT_EQ(calls, 0);
}

TEST_F(Messages, BoxHasOnlyTheButtonsAskedFor) {
  const Group bare = messageBox(core, {.showButton = false, .oncancel = count});
  EXPECT_FALSE(driver.sees("OKButtonText") || driver.sees("CancelButtonText"));
  bare.remove();

  messageBox(core, {.okText = "Aye", .hasTimer = true, .onok = count});
  EXPECT_FALSE(driver.sees("CancelButtonText"));
  // With hasTimer the button wants a long press: a tap does nothing, and a hold of 2 s answers the
  // box.
  driver.tap("Aye");
  EXPECT_EQ(calls, 0);
  driver.hold("Aye", 2s);
  EXPECT_EQ(calls, 1);
}

TEST_F(Messages, BoxGoesUnansweredWithItsOwner) {
  const Group owner = view.group();
  core.state.popupShowing = true;
  const Group box = messageBox(core, {.owner = owner, .onok = count, .oncancel = count});
  // Removing the owner closes the box and lowers the flag, but calls neither callback, as the
  // player has chosen nothing.
  owner.remove();
  EXPECT_FALSE(box);
  EXPECT_FALSE(core.state.popupShowing);
  EXPECT_EQ(calls, 0);
}

TEST_F(Messages, APathInABoxIsPlainAndBreaksOnlyAfterASlash) {
  const std::string path = "/home/merchant-of-tyre/.local/share/velmora/nevixDB.json.damaged-20270104-104529";
  messageBox(core, {.title = "Saved data damaged",
                    .text = "It was set aside as it was:",
                    .machineText = path,
                    .width = 720});
  const std::vector<Text> texts = driver.texts();
  const auto found = std::ranges::find_if(
      texts, [](const Text& text) { return text.text().find("nevixDB") != std::string::npos; });
  ASSERT_NE(found, texts.end());
  EXPECT_EQ(found->style().font, theme::plainFontName);
  EXPECT_TRUE(driver.seesText(path));
  const std::vector<std::string> lines = found->lines();
  ASSERT_GT(lines.size(), 1U);
  // Every line but the last must end in a slash and the zero-width space behind it, an invisible
  // place where a line may break. A break inside a folder's name would lack them.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with("/\u200B")) << lines[i];
  EXPECT_EQ(lines.back(), "nevixDB.json.damaged-20270104-104529");
  EXPECT_EQ(platform::asText(driver.find("It was set aside as it was:")).style().font, theme::fontName);
}

TEST_F(Messages, ANumberInABoxStaysWithWhatItCounts) {
  const std::string said =
      "Your progress was not saved. Velmora tries again every 30 seconds, without a word.";
  // Steps through 41 widths, so that the line breaks fall at many different places in the
  // sentence.
  for (double width = 400; width <= 720; width += 8) {
    messageBox(core, {.title = "Not saved", .text = said, .width = width});
    const std::vector<Text> texts = driver.texts();
    // The boxes of earlier widths are still on the stage, so the search runs from the back to
    // reach the newest one.
    const auto found = std::ranges::find_if(texts | std::views::reverse, [](const Text& text) {
      return text.text().find("Velmora") != std::string::npos;
    });
    ASSERT_NE(found, std::ranges::end(texts | std::views::reverse));
    for (std::string line : found->lines()) {
      // Strips trailing spaces from a copy of the line, which would otherwise hide a "30" at its
      // end. A no-break space takes two bytes in UTF-8, a plain one takes one.
      while (line.ends_with(' ') || line.ends_with("\u00A0"))
        line.erase(line.size() - (line.back() == ' ' ? 1 : 2));
      EXPECT_FALSE(line.ends_with("30") || line.starts_with("seconds")) << width << ": " << line;
    }
  }
}

TEST_F(Messages, NoLineOfANoticeBeginsWithANumber) {
  for (const std::string said : {
           "Shipping costs 12 gold and you have 9. Choose nearer ports or unload a ship.",
           "Die Fahrten kosten 12 Gold, du hast 9. Wähle nähere Häfen oder entlade ein Schiff.",
           "Перевозка стоит 12 зол., а у вас 9. Выберите порты поближе или разгрузите корабль.",
       }) {
    notify(core, {.title = "Not enough gold", .text = said});
    driver.advance(600ms);
    const std::vector<Text> texts = driver.texts();
    const auto found = std::ranges::find_if(
        texts, [](const Text& text) { return text.text().find("12") != std::string::npos; });
    ASSERT_NE(found, texts.end());
    const std::vector<std::string> lines = found->lines();
    // With a single line the check below would prove nothing about where lines break.
    ASSERT_GT(lines.size(), 1U) << said;
    for (const std::string& line : lines) {
      // The cast is needed because isdigit is undefined for negative values, which the bytes of
      // Cyrillic letters can be where char is signed.
      EXPECT_FALSE(line.empty() || std::isdigit(static_cast<unsigned char>(line.front())) != 0) << line;
    }
    // Removes the notice by its parent, so that the next language's search for "12" cannot find
    // this text.
    found->parent().remove();
  }
}

TEST_F(Messages, BoxWithALongTextStaysOnTheSmallestScreen) {
  std::string text;
  // 150 words of 9 characters make 1350, far more than a short message, and the title takes the
  // first 70 of them.
  for (int word = 0; word < 150; ++word) text += "merchant ";
  messageBox(core, {.title = text.substr(0, 70), .text = text, .width = 720, .oncancel = count});
  const Rect box = driver.find("OKButtonText").parent().screenBounds();
  const Rect canvas = Rect::centredOn(kCentre, platform::kCanvas);
  EXPECT_TRUE(canvas.contains({box.left, box.top}) && canvas.contains({box.right(), box.bottom()}));
}

TEST_F(Messages, NoticesGoByThemselves) {
  notify(core, {.title = "Framed"});
  notifyNoBG(core, "Bare", scene, 1200ms);
  driver.advance(1700ms);
  // Both nodes are looked up while they still exist; afterwards the handles alone tell whether
  // each is alive.
  const Node framed = driver.find("Framed");
  const Node bare = driver.find("Bare");
  EXPECT_TRUE(bare);
  // Now 4.3 s have passed: the bare notice, given 1200 ms, is gone, while the framed one lasts
  // until somewhere between 4.3 and 4.6 s.
  driver.advance(2600ms);
  EXPECT_TRUE(framed);
  EXPECT_FALSE(bare);
  driver.advance(300ms);
  EXPECT_FALSE(framed);
}

TEST_F(Messages, ANoticesLongestLineStaysClearOfTheOrnamentsInTheFramesCorners) {
  // The frame's border, with an ornament in each corner, is this wide at a notice's scale.
  constexpr double kBorder = 24;
  const std::string title = "Добро пожаловать, Ганнибал Мореплаватель!";
  notify(core, {.title = title});
  driver.advance(600ms);
  const Rect frame = driver.find("notice").screenBounds();
  const Rect text = driver.find(title).screenBounds();
  // The title must clear the border by more than 4 units on both sides, so a text that is merely
  // centred but too wide fails.
  EXPECT_GT(text.left - frame.left, kBorder + 4);
  EXPECT_GT(frame.right() - text.right(), kBorder + 4);
}

TEST_F(Messages, SecondLoadingLabelReplacesTheFirst) {
  showLoading(core, view);
  showLoading(core, view, {.key = "Casting off"});
  // The child count shows that the first label was removed, not just covered by the second.
  EXPECT_EQ(view.childCount(), 1);
  EXPECT_EQ(driver.textOf("loading"), "Casting off");
}

TEST_F(Messages, OutsideActionEndsAfterHalfAMinute) {
  core.externalAction.setExternalActionWithTimeout();
  // 29 s and then 31 s enclose the half minute, and the flag and the indicator must end together.
  driver.advance(29s);
  EXPECT_TRUE(core.state.externalActionActive && isActivityIndicatorOn(stage));
  driver.advance(2s);
  EXPECT_FALSE(core.state.externalActionActive || isActivityIndicatorOn(stage));
}

}  // namespace
}  // namespace velmora::ui
