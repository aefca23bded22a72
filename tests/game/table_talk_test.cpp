/*
 * Plays local games between several devices and checks what each person's screen shows of the talk
 * around the table: speech bubbles, notices about a player who leaves, and the log. Each test
 * builds a party, plays it until a condition holds on one device, acts there, waits a second where
 * messages must reach the others, then reads the screens. Texts are told apart by the group that
 * holds them, which a shared helper finds by climbing the parents.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "party.h"

namespace velmora::game {
namespace {

constexpr std::size_t kHost = 0;
constexpr std::size_t kGuest = 1;
constexpr std::size_t kOtherGuest = 2;

// The climb starts at the parent, so a node does not count as inside itself, and it ends with
// false above the root.
bool isInside(const platform::NodeHandle& node, const platform::NodeHandle& outer) {
  for (platform::Group up = node.parent(); up; up = up.parent()) {
    if (up == outer) return true;
  }
  return false;
}

TEST(TableTalk, ASpeechBubbleShowsOverTheOpenPlayerCard) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  party.playUntil([&] { return party.match(kHost).building && party[kHost].driver.sees("playerCard"); });
  party[kGuest].enter("chatInput", "Wool for sale");
  party.wait(1s);

  driver::Driver& host = party[kHost].driver;
  const platform::Node card = host.find("playerCard");
  const auto texts = host.texts();
  const auto bubble = std::ranges::find_if(texts, [&](const platform::Text& text) {
    return text.text() == "Wool for sale" && isInside(text, host.find("bubble"));
  });
  const auto onCard =
      std::ranges::find_if(texts, [&](const platform::Text& text) { return isInside(text, card); });
  // Without these, a card with no text would leave `onCard` at the end and the comparison below
  // would pass for any bubble found.
  ASSERT_NE(bubble, texts.end());
  ASSERT_NE(onCard, texts.end());
  // An earlier place in `texts` counts as nearer the front.
  EXPECT_LT(bubble, onCard) << "the bubble is drawn under the player card";
}

TEST(TableTalk, TheHostLearnsThatTheGameWaitsForALeaversCityAndEveryoneOfTheTakeOver) {
  Party party({.mode = Mode::Local, .players = 3}, {hurried("Dido"), hurried("Hanno"), hurried("Mago")});
  for (const std::size_t person : {kHost, kGuest, kOtherGuest})
    party[person].core().state.showGameMsg = number(MsgType::CRITICAL);
  party.playUntil([&] { return party.match(kGuest).gameStarted && party[kGuest].driver.sees("bidRow"); });
  // Read before the guest leaves, while its own match still names the seat.
  const Seat seat = *party.match(kGuest).curPlayerLocIndex;
  party[kGuest].driver.tap("home");
  party[kGuest].driver.tap("messageBox/OKButtonText");
  party.wait(1s);

  const app::I10l& words = party[kHost].core().i10l;
  const std::string city = party.match(kHost).rules.locations[seat].city;
  const std::string waits = words.text("onGameLeaveWaits", "Hanno", city, words.text("setAI"));
  EXPECT_TRUE(party[kHost].driver.seesText(waits));
  EXPECT_TRUE(party[kOtherGuest].driver.seesText(words.text("onGameLeave", "Hanno")));
  EXPECT_FALSE(party[kOtherGuest].driver.seesText(waits));

  party[kHost].driver.tap("setAI");
  party.wait(1s);
  for (const std::size_t person : {kHost, kOtherGuest}) {
    EXPECT_TRUE(party[person].driver.seesText(words.text("onComputerTakesOver", city))) << person;
  }
}

TEST(TableTalk, TheLogKeepsEachNumberWithTheWordsBesideIt) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  party[kHost].core().state.showGameMsg = number(MsgType::INFO);
  driver::Driver& host = party[kHost].driver;
  const auto logged = [&] {
    std::vector<std::string> lines;
    for (const platform::Text& text : host.texts()) {
      if (isInside(text, host.find("chat"))) lines.push_back(text.text());
    }
    return lines;
  };
  party.playUntil([&] { return party.match(kHost).building; });
  EXPECT_THAT(logged(), testing::Contains("Turn\u00A01"));
  EXPECT_THAT(logged(), testing::Contains(testing::ContainsRegex(" bid\u00A0[0-9]+\u00A0gold")));
  // An ordinary space fails here: "bid 2 gold" matches at "d 2", while no-break spaces match
  // neither pattern. The two checks above also prove that the log is not empty, which would pass
  // this one.
  EXPECT_THAT(logged(), testing::Not(testing::Contains(testing::ContainsRegex("[0-9] [a-z]|[a-z] [0-9]"))));
}

}  // namespace
}  // namespace velmora::game
