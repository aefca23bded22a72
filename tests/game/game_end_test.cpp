/*
 * Hands a staged device the GameDone message and checks what it leaves behind: the character's
 * place, score and statistics, the notices of the two share buttons, and the files on a full disk.
 * Each test waits for resultsView before it checks the outcome. The parameterised test builds its
 * list from a Ranked row and derives the expected numbers from that same row.
 */
#include "base/json.h"
#include "fakes/small_disk.h"
#include "shell/storage_alerts.h"
#include "staged_turn.h"

namespace velmora::game {
namespace {

using Results = StagedTurn;

struct Ranked {
  const char* name;
  std::size_t entries;
  /// 0 when the list lacks the local seat.
  int ownPlace;
};

class OwnPlace : public StagedTurn, public testing::WithParamInterface<Ranked> {};

// A list that lacks the local seat, or has no entry at all, still counts the game as finished.
TEST_P(OwnPlace, CountsTheFinishedGameAtItsPlaceAndScore) {
  const auto& [name, entries, ownPlace] = GetParam();
  constexpr int kOwnScore = 14;
  const std::vector<Seat> others{kFar, kNeighbour};
  rules::GameDone done;
  // `other` moves on only when an entry is not the local seat's, so the other seats fill the
  // places left over. For "Second", entry 0 gives 1, not 2, and takes kFar with 20 points; entry 1
  // gives 2 and takes kOwn with 14. For "Missing", ownPlace 0 matches no entry, so kFar and
  // kNeighbour fill the list.
  for (std::size_t entry = 0, other = 0; entry < entries; ++entry) {
    const bool own = static_cast<int>(entry) + 1 == ownPlace;
    done.list.push_back({.locIndex = own ? kOwn : others.at(other++), .vp = own ? kOwnScore : 20});
  }
  receive(done);
  driver.waitFor("resultsView");

  const int score = ownPlace == 0 ? 0 : kOwnScore;
  const app::Character& character = device.core().character;
  EXPECT_EQ(character.GetGamePosition(), ownPlace);
  EXPECT_EQ(character.GetGameScore(), score);
  // The play counts in every case, the win only at place 1. "First" expects xp 14, play 1, win 1;
  // "Missing" and "Empty" expect xp 0, play 1, win 0.
  app::Statistics counted{.xp = score, .play = 1, .win = ownPlace == 1 ? 1 : 0};
  counted.group(4) = {.play = 1, .win = counted.win, .highScore = score};
  EXPECT_EQ(toJson(character.GetStats()), toJson(counted));
}

INSTANTIATE_TEST_SUITE_P(, OwnPlace,
                         testing::Values(Ranked{"First", 2, 1}, Ranked{"Second", 2, 2},
                                         Ranked{"Missing", 2, 0}, Ranked{"Empty", 0, 0}),
                         [](const auto& each) { return std::string(each.param.name); });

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
    // The first notice has to be gone before the second button is tapped, or the count of exactly
    // one would fail.
    driver.advance(5s);
  }
}

TEST_F(Results, AFullDiskKeepsTheLastPictureWholeAndTheResultUntilASaveFindsRoom) {
  const Path picture = device.documents() / app::Consts::gameEndCaptureName;
  const std::string lastGames = readFile(device.stage.resolve("res/bgs/AlexandriaBG.jpg")).value();
  const TemporaryFolder elsewhere;
  // Without a window to capture, the old picture would survive for the wrong reason and the
  // comparison below would prove nothing.
  ASSERT_TRUE(driver.screenshot(elsewhere.path() / "window.png")) << "the board is captured from a window";
  fakes::SmallDisk disk(device.documents());
  if (!disk.mounted()) GTEST_SKIP() << "It mounts a small disk: run it as root or under tools/isolated.sh.";
  app::Core& core = device.core();
  // The save and the picture are written while there is still room, so that a whole earlier
  // version of both exists when the disk fills up.
  core.db.saveGame();
  writeFile(picture, lastGames);
  disk.fill();

  receive(rules::GameDone{.list = {{.name = "Tester", .locIndex = kOwn, .vp = 14}, {.locIndex = kFar}}});
  driver.waitFor("resultsView");
  EXPECT_EQ(readFile(picture), lastGames);
  ASSERT_EQ(driver.findAll("messageBox").size(), 1U);
  EXPECT_TRUE(driver.seesText(core.i10l.text("progressNotSavedTitle")));
  const std::string seconds = std::to_string(shell::StorageAlerts::kRetryPeriod / 1s);
  const std::string text = core.i10l.text("progressNotSavedDiskFull", "", seconds);
  // Only the first line of the message is looked for; a text without a line break is taken whole,
  // since substr then runs to the end.
  EXPECT_TRUE(driver.seesText(text.substr(0, text.find('\n'))));
  EXPECT_TRUE(driver.seesText(device.documents().string()));
  tap("messageBox/OKButtonText");
  core.db.saveGame();
  EXPECT_FALSE(driver.sees("messageBox")) << "told once";

  disk.clear();
  driver.advance(shell::StorageAlerts::kRetryPeriod);
  EXPECT_FALSE(core.db.owesASave()) << "tried again while a save is owed";
  // Read back from the file and not from the running core, which shows that the retry reached the
  // disk.
  const Json stats = loadFile("nevixDB", device.documents())["characterStats"];
  EXPECT_EQ(stats["xp"], 14);
  EXPECT_EQ(stats["win"], 1);
}

}  // namespace
}  // namespace velmora::game
