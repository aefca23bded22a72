#include <gmock/gmock.h>

#include <algorithm>

#include "party.h"

namespace velmora::game {
namespace {

constexpr std::size_t kHost = 0;
constexpr std::size_t kGuest = 1;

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
  ASSERT_NE(bubble, texts.end());
  ASSERT_NE(onCard, texts.end());
  EXPECT_LT(bubble, onCard) << "the bubble is drawn under the player card";
}

}  // namespace
}  // namespace velmora::game
