#include "staged_turn.h"

namespace velmora::game {
namespace {

using Results = StagedTurn;

TEST_F(Results, AShareWithoutItsServiceIsSeenToFail) {
  receive(
      rules::GameDone{.list = {{.name = "Tester", .locIndex = kOwn, .vp = 14}, {.locIndex = kFar, .vp = 9}}});
  driver.waitFor("resultsView");
  driver.advance(1s);
  for (const auto& [button, failure] : {std::pair{"resultsView/facebook", "fbPostFailedTitle"},
                                        {"resultsView/twitter", "twitterPostFailedTitle"}}) {
    tap(button);
    const std::vector<Node> notices = driver.findAll("notice");
    ASSERT_EQ(notices.size(), 1U) << button;
    EXPECT_EQ(driver.textOf("notice"), device.core().i10l.text(failure));
    driver.advance(5s);
  }
}

}  // namespace
}  // namespace velmora::game
