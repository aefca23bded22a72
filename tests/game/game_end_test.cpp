#include "base/json.h"
#include "fakes/small_disk.h"
#include "shell/storage_alerts.h"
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

TEST_F(Results, AFullDiskKeepsTheLastPictureWholeAndTheResultUntilASaveFindsRoom) {
  const Path picture = device.documents() / app::Consts::gameEndCaptureName;
  const std::string lastGames = readFile(device.stage.resolve("res/bgs/AlexandriaBG.jpg")).value();
  const TemporaryFolder elsewhere;
  ASSERT_TRUE(driver.screenshot(elsewhere.path() / "window.png")) << "the board is captured from a window";
  fakes::SmallDisk disk(device.documents());
  if (!disk.mounted()) GTEST_SKIP() << "It mounts a small disk: run it as root or under tools/isolated.sh.";
  app::Core& core = device.core();
  core.db.saveGame();
  writeFile(picture, lastGames);
  disk.fill();

  receive(rules::GameDone{.list = {{.name = "Tester", .locIndex = kOwn, .vp = 14}, {.locIndex = kFar}}});
  driver.waitFor("resultsView");
  EXPECT_EQ(readFile(picture), lastGames);
  ASSERT_EQ(driver.findAll("messageBox").size(), 1U);
  EXPECT_TRUE(driver.seesText(core.i10l.text("progressNotSavedTitle")));
  const std::string seconds = std::to_string(shell::StorageAlerts::kRetryPeriod / 1s);
  EXPECT_TRUE(
      driver.seesText(core.i10l.text("progressNotSavedDiskFull", device.documents().string(), seconds)));
  tap("messageBox/OKButtonText");
  core.db.saveGame();
  EXPECT_FALSE(driver.sees("messageBox")) << "told once";

  disk.clear();
  driver.advance(shell::StorageAlerts::kRetryPeriod);
  EXPECT_FALSE(core.db.owesASave()) << "tried again while a save is owed";
  const Json stats = loadFile("nevixDB", device.documents())["characterStats"];
  EXPECT_EQ(stats["xp"], 14);
  EXPECT_EQ(stats["win"], 1);
}

}  // namespace
}  // namespace velmora::game
