/*
 * Plays whole games through one or more app instances and checks what each of them holds and shows
 * at the end. A Party is built from a game setup and a list of device options, and playToTheEnd or
 * playUntil drives it. expectResult then compares one device's screen and character with its own
 * match replica, and expectEveryoneInStep repeats that for several devices and compares their
 * replicas with device 0's. The later tests disturb the end of the game with a watcher, a leaver,
 * a second game or a host that goes home early.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/scene_names.h"
#include "base/json.h"
#include "party.h"

namespace velmora::game {
namespace {

using rules::GP;

/// The results panel, the statistics and the records all tell the same story.
void expectResult(Device& device, int games = 1) {
  // The device must hold a seat: curPlayerLocIndex is dereferenced unchecked, and for a watcher it
  // is nullopt.
  const Match& match = *matchOf(device);
  const app::Character& character = device.core().character;
  EXPECT_EQ(character.GetGameScore(), match.replica.find(*match.curPlayerLocIndex)->stock[GP::VP]);
  // A played game ends at position 1 or higher; 0 marks a game that was finished without a seat.
  EXPECT_GE(character.GetGamePosition(), 1);
  // The play count adds up over the character's games, so a device in its second game has to pass
  // 2 for games.
  EXPECT_EQ(character.GetStats().play, games);
  EXPECT_EQ(character.GetStats().quit, 0);
  for (const auto& [seat, record] : match.replica.players) {
    EXPECT_TRUE(device.driver.sees("ranking/" + match.playersData.at(seat).handle));
    EXPECT_EQ(device.driver.textOf(fmt::format("card{}/count1", number(seat))),
              std::to_string(record.gold()));
  }
  EXPECT_EQ(device.driver.textOf("vpBank/count"), std::to_string(*match.replica.topBar.vpBank));
  EXPECT_THAT(device.stage.missingPictures(), testing::IsEmpty());
}

struct SinglePlay {
  int seats;
  bool extendedRules;
  bool help;
};

class SingleGame : public testing::TestWithParam<SinglePlay> {};

TEST_P(SingleGame, ReachesTheResults) {
  const auto [seats, extendedRules, help] = GetParam();
  // The small games are played with every voyage and every line.
  harness::DeviceOptions player =
      seats == 2 ? harness::DeviceOptions{.framePeriod = 250ms} : hurried("Tester");
  player.help = help;
  Party party({.players = seats, .extendedRules = extendedRules}, {player});
  party.playToTheEnd();

  expectResult(party[0]);
  EXPECT_EQ(party.match(0).replica.players.size(), seats);
  // The builder tiles reveal which rules were in force: 24 under the extended rules, 16 otherwise.
  EXPECT_EQ(party.match(0).gameTiles[Kind::BUILDER].size(), extendedRules ? 24 : 16);
  const auto& shown = party[0].core().state.helpMade;
  if (help) {
    // A superset is enough here, as a game may bring up further help, whereas without help not a
    // single entry may be recorded.
    EXPECT_THAT(shown, testing::IsSupersetOf({"bidPanel", "selectWorker", "buildPhase", "playerCardIntro",
                                              "buildPanel", "postBuild", "postAssign", "postProduce",
                                              "assignPortToShip", "postPortAssign"}));
  } else {
    EXPECT_THAT(shown, testing::IsEmpty());
  }
}

// The names are built from the parameters and must differ from each other: {4, true, true} becomes
// 4SeatsExtendedWithHelp and {2, false, true} becomes 2SeatsWithHelp. Each seat count is played
// once with and once without the extended rules.
INSTANTIATE_TEST_SUITE_P(, SingleGame,
                         testing::Values(SinglePlay{2, false, true}, SinglePlay{2, true, false},
                                         SinglePlay{4, false, false}, SinglePlay{4, true, true},
                                         SinglePlay{8, false, true}, SinglePlay{8, true, false}),
                         [](const auto& each) {
                           return fmt::format("{}Seats{}{}", each.param.seats,
                                              each.param.extendedRules ? "Extended" : "",
                                              each.param.help ? "WithHelp" : "");
                         });

// The first `people` devices of the party must all hold seats, because each goes through
// expectResult. The number of compared turns has to equal device 0's turn, so a run in which
// comparisons were left out fails even if the final replicas agree.
void expectEveryoneInStep(Party& party, std::size_t people) {
  EXPECT_EQ(party.turnsCompared(), party.match(0).progress().turn());
  for (std::size_t person = 0; person < people; ++person) {
    expectResult(party[person]);
    EXPECT_TRUE(party.match(person).replica.players == party.match(0).replica.players);
  }
}

TEST(WholeGame, ThreeAppsPlayOnALocalNetwork) {
  Party party({.mode = Mode::Local, .players = 4, .extendedRules = true},
              {hurried("Dido"), hurried("Hanno"), hurried("Mago")});
  party.playToTheEnd();
  expectEveryoneInStep(party, 3);
  EXPECT_EQ(party.match(2).gameTiles[Kind::BUILDER].size(), 24) << "a joiner plays by the creator's rules";
}

TEST(WholeGame, AWatcherWhoNeverTookASeatCountsThePlayAndTheFinishedGameWithoutScore) {
  Party party({.mode = Mode::Local, .players = 2}, {hurried("Dido"), hurried("Hanno")});
  // Both extra devices join the world but not the party, so party[0] and party[1] remain the two
  // seated players.
  Device& watcher = party.world.addDevice(hurried("Mago"));
  Device& leaver = party.world.addDevice(hurried("Adherbal"));
  harness::joinGame(watcher, Mode::Local);
  harness::joinGame(leaver, Mode::Local);
  party.playUntil([&] { return party.match(0).building; });
  leaver.driver.tap("home");
  leaver.driver.tap("messageBox/OKButtonText");
  party.playToTheEnd();
  expectEveryoneInStep(party, 2);
  // The party's end does not imply the watcher's: it gets up to five more minutes to see the game
  // finish.
  ASSERT_TRUE(party.world.loop.runUntil([&] { return matchOf(watcher)->gameEnded; }, 5min));
  EXPECT_EQ(matchOf(watcher)->curPlayerLocIndex, std::nullopt);

  // Position 0 and score 0: the game is finished, but earns no experience, win or high score.
  const app::Character& watched = watcher.core().character;
  EXPECT_EQ(watched.GetGamePosition(), 0);
  EXPECT_EQ(watched.GetGameScore(), 0);
  // Comparing the whole statistics as JSON also catches a field that should have stayed at its
  // default. Watching counts one play, in the total and in the group for two players.
  app::Statistics finished;
  finished.play = 1;
  finished.group(2).play = 1;
  EXPECT_EQ(toJson(watched.GetStats()), toJson(finished));

  // Leaving midway counts as a play and a quit, but adds nothing to the two-player group.
  app::Statistics quit;
  quit.play = 1;
  quit.quit = 1;
  EXPECT_EQ(toJson(leaver.core().character.GetStats()), toJson(quit));
}

TEST(WholeGame, TwoAppsPlayThroughARemoteServer) {
  Party party({.mode = Mode::Remote, .players = 3}, {hurried("Dido"), hurried("Hanno")});
  party.playToTheEnd();
  expectEveryoneInStep(party, 2);
}

TEST(WholeGame, ASecondGameFollowsTheFirstWithTheHelpSwitchedOff) {
  harness::DeviceOptions player = hurried("Tester");
  player.help = true;
  Party party({.extendedRules = true}, {player});
  Device& device = party[0];
  party.playToTheEnd();
  device.driver.tap("home");
  // After this game, home first brings up a prompt, which has to be answered before the next game
  // can be created.
  EXPECT_TRUE(device.driver.waitFor(device.core().i10l.text("postGameRegTitle"), 1s));
  device.tapWhenReady("postGameRegTitle/erase");
  harness::createGame(device, {.players = 3});
  EXPECT_FALSE(device.core().state.showHelp);

  party.playToTheEnd();
  expectResult(device, 2);
  // The second game is created without extended rules, so 16 tiles show that the first game's 24
  // did not carry over.
  EXPECT_EQ(party.match(0).gameTiles[Kind::BUILDER].size(), 16);
}

TEST(WholeGame, ASlowJoinerKeepsItsResultWhenTheHostGoesHome) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  party.playUntil([&] { return party.match(0).progress().turn() > 5; });
  // Animating the ships on the joiner alone makes it fall behind the host during the rest of the
  // game.
  party[1].core().state.animateShipMovement = true;
  party.playUntil([&] { return party.match(0).gameEnded; });
  // The case needs the host to be finished while the joiner is still playing; otherwise the rest
  // would prove nothing.
  ASSERT_FALSE(party.match(1).gameEnded);
  party[0].core().user.SetDeclineFullReg();
  party[0].driver.tap("home");

  // The joiner plays on to its own results after the host has left, and must not show an alert
  // about it.
  party[1].driver.advance(60s);
  EXPECT_EQ(party[0].scene(), scenes::MenuScreenName);
  ASSERT_TRUE(party[1].driver.sees("resultsView"));
  EXPECT_FALSE(party[1].driver.sees("alert"));
  expectResult(party[1]);
}

}  // namespace
}  // namespace velmora::game
