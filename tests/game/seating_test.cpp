/*
 * Plays the seating, the start and the leaving of a game by touch and checks what each device
 * shows and counts. Most tests build a Party, act on single devices and let time pass, so that the
 * effect of a tap can reach the others before they are checked. The last test runs on a staged
 * turn instead, with a table of panels that can be dragged.
 */
#include <gmock/gmock.h>

#include "app/scene_names.h"
#include "party.h"
#include "staged_turn.h"

namespace velmora::game {
namespace {

// The second lets the tap take effect on the other devices too; tests that need taps to collide
// call the driver directly instead.
void tapAndWait(Device& device, const char* query) {
  device.driver.tap(query);
  device.driver.advance(1s);
}

TEST(Seating, PlayersAreToldApartWhateverTheirNames) {
  // "Ace" is also the name of the computer merchant of the first city.
  Party party({.mode = Mode::Local, .players = 5}, {hurried("Ace"), hurried("Ace"), hurried("Mago")});
  tapAndWait(party[0], "card4/pick");
  // With the computer merchant in seat 1, three seats now carry the name "Ace", so a seat looked
  // up by name could be the wrong one.
  tapAndWait(party[0], "card1/setAI");
  tapAndWait(party[1], "card6/pick");
  EXPECT_EQ(party.match(0).curPlayerLocIndex, Seat{4});
  EXPECT_EQ(party.match(1).curPlayerLocIndex, Seat{6});
  EXPECT_EQ(party.match(2).curPlayerLocIndex, std::nullopt);
  EXPECT_FALSE(party[1].driver.sees("pick") || party[1].driver.sees("setAI"));
}

TEST(Seating, APlayerWithoutANicknameCanPlay) {
  harness::World world;
  Device& device = world.addDevice(hurried("Tester"));
  device.driver.waitFor("singlePlayer");
  // The name is removed after the menu has come up and before the game is created, so the whole
  // seating runs without one.
  device.core().user.SetName(std::nullopt);
  harness::createGame(device, {});
  harness::TouchPlayer player(device);
  EXPECT_TRUE(harness::playUntil(
      {&player}, [&] { return matchOf(device)->progress().turn() == 2; }, 60s));
}

TEST(Seating, TwoTapsAskForOneSeatAndARefusalFreesTheButtons) {
  Party party({.mode = Mode::Local, .players = 4}, {hurried("Dido"), hurried("Hanno")});
  party.world.loop.advance(1s);
  // No time passes between these three taps: the host asks for two seats in a row, and the guest
  // for the first of them. A single seat may come of it, which the size of 1 below checks.
  party[0].driver.tap("card2/pick");
  party[0].driver.tap("card3/pick");
  party[1].driver.tap("card2/pick");
  party.world.loop.advance(1s);
  ASSERT_EQ(party.match(0).playersData.size(), 1);

  // Whichever device was refused tries again. Its pick can only succeed if the refusal made its
  // buttons work again.
  const std::size_t loser = party.match(0).curPlayerLocIndex ? 1 : 0;
  tapAndWait(party[loser], "card5/pick");
  EXPECT_EQ(party.match(loser).curPlayerLocIndex, Seat{5});
}

TEST(Seating, OnlyASeatedCreatorMayStartAndALeaverFreesTheSeatEverywhere) {
  Party party({.mode = Mode::Local, .players = 6},
              {hurried("Dido"), hurried("Hanno"), hurried("Mago"), hurried("Elissa")});
  Device& host = party[0];
  tapAndWait(party[1], "card1/pick");
  tapAndWait(party[2], "card2/pick");
  tapAndWait(party[3], "card3/pick");
  // Three seats are taken, but none by the creator, so the start is not offered yet.
  EXPECT_FALSE(host.driver.sees("start"));
  tapAndWait(party[3], "home");
  EXPECT_TRUE(host.driver.sees("card3/pick"));
  EXPECT_FALSE(party[1].driver.sees("card3/playerName"));

  // The seat was just given up, so its picture must no longer open the card of the player who
  // left.
  tapAndWait(host, "card3/picture");
  EXPECT_FALSE(host.driver.sees("playerCard"));
  tapAndWait(host, "card8/pick");
  EXPECT_FALSE(party[1].driver.sees("start"));
  tapAndWait(host, "start");
  host.driver.waitFor("bidRow");
  // The ring holds just the taken seats in ascending order; the gap between 2 and 8 stays, and
  // seat 3 is gone with its player.
  EXPECT_THAT(party.match(1).progress().ring().seats(), testing::ElementsAre(Seat{1}, Seat{2}, Seat{8}));
  EXPECT_FALSE(party[1].driver.sees("card3"));
}

TEST(Seating, TheStartButtonStaysUntilTheStartWhenAPlayerLeaves) {
  Party party({.mode = Mode::Local, .players = 5},
              {hurried("Dido"), hurried("Hanno"), hurried("Mago"), hurried("Hamil")});
  Device& host = party[0];
  tapAndWait(host, "card1/pick");
  tapAndWait(party[1], "card2/pick");
  // Two taken seats do not bring the button in this game for five, the third does. From then on it
  // must stay, even when the count falls back to two or one.
  EXPECT_FALSE(host.driver.sees("start"));
  tapAndWait(party[2], "card3/pick");
  ASSERT_TRUE(host.driver.sees("start"));
  tapAndWait(party[2], "home");
  ASSERT_EQ(party.match(0).playersData.size(), 2U);
  EXPECT_EQ(host.driver.findAll("start").size(), 1U) << "removed when the seats taken dropped to two";

  tapAndWait(party[1], "home");
  ASSERT_EQ(party.match(0).playersData.size(), 1U);
  tapAndWait(host, "start");
  EXPECT_FALSE(party.match(0).gameStarted) << "started alone";
  EXPECT_TRUE(host.driver.sees("start"));
  tapAndWait(party[3], "card4/pick");
  ASSERT_EQ(party.match(0).playersData.size(), 2U);
  // The earlier tap, made alone, must neither have started the game nor have used the button up,
  // so a second tap with two seated players starts it.
  tapAndWait(host, "start");
  host.driver.waitFor("bidRow");
  EXPECT_THAT(party.match(3).progress().ring().seats(), testing::ElementsAre(Seat{1}, Seat{4}))
      << "the tap while alone was spent";
  EXPECT_FALSE(host.driver.sees("start"));
}

TEST(Hiring, TheHelpOnBiddingGoesWithTheBidWhileOthersAreAwaited) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  party.playUntil([&] { return party.match(0).gameStarted; });
  driver::Driver& driver = party[0].driver;
  party[0].core().state.showHelp = true;
  ASSERT_TRUE(driver.waitFor("helpBox/Bid for workers"));
  party[0].tapWhenReady("bidRow/bid");
  // Only time passes here and nobody plays for the guest, so the guest's bid is still awaited when
  // the help is looked for.
  driver.advance(2s);
  EXPECT_FALSE(driver.sees("helpBox"));
}

TEST(Leaving, ASingleGameIsLeftAtOnceAndOnlyOnce) {
  Party party({}, {hurried("Dido")});
  Device& device = party[0];
  party.playUntil([&] { return party.match(0).building; });
  device.driver.tap("home");
  device.driver.tap("home");
  // The third request skips the button and goes to the game itself. All three come before any time
  // passes, and the quit may be counted once only.
  device.core().navigator.currentGame()->UserRequestedExitGame();
  device.driver.advance(1s);
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_EQ(device.core().character.GetStats().quit, 1);
}

TEST(Leaving, AGameThatStartsBehindALeavingPlayerCountsNoPlay) {
  Party party({}, {hurried("Dido")});
  Device& device = party[0];
  device.tapWhenReady("card2/pick");
  device.driver.advance(1s);
  device.driver.tap("home");
  // Sent by hand after the tap on home, so the start arrives while the player is already on the
  // way out.
  device.app().gs.events.GameStart.emit({.player_count = 2});
  device.driver.advance(1s);
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_EQ(device.core().character.GetStats().play, 0);
}

TEST(Leaving, TheCreatorsCancelTakesAJoinersOpenBoxAwayWithTheGame) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  party.playUntil([&] { return party.match(1).building; });
  // This box is left unanswered, so it is still open when the host's cancel arrives.
  party[1].driver.tap("home");
  ASSERT_TRUE(party[1].driver.sees("messageBox"));
  party[0].driver.tap("home");
  party[0].driver.tap("messageBox/OKButtonText");
  party.world.loop.advance(3s);
  EXPECT_TRUE(party[1].driver.sees("notice/The host has ended the game."));
  EXPECT_FALSE(party[0].driver.sees("notice"));
  // Long enough for a late alert about the lost host to appear, which must not follow the notice.
  // The quit counts for the host alone, since the joiner did not choose to leave.
  party.world.loop.advance(60s);

  EXPECT_EQ(party[1].scene(), scenes::MenuScreenName);
  EXPECT_FALSE(party[1].driver.sees("messageBox") || party[1].driver.sees("alert"));
  EXPECT_EQ(party[0].core().character.GetStats().quit, 1);
  EXPECT_EQ(party[1].core().character.GetStats().quit, 0);
}

TEST(Leaving, TheBackKeyPausesTheGameUntilItsBoxIsAnswered) {
  Party party({}, {hurried("Dido")});
  driver::Driver& driver = party[0].driver;
  party.playUntil([&] { return party.match(0).progress().turn() == 1; });
  driver.back();
  // The panel stays away for ten seconds while the box is open, yet comes within two once it is
  // cancelled, which tells a pause from a slow turn.
  driver.advance(10s);
  EXPECT_FALSE(driver.sees("bidPanel"));
  driver.tap("messageBox/CancelButtonText");
  EXPECT_TRUE(driver.waitFor("bidPanel", 2s));
}

// Declared ahead because Movable's function takes a HomeButton, while HomeButton takes Movable as
// its parameter.
class HomeButton;

/// A panel that the player can drag, and how it is opened.
struct Movable {
  const char* name;
  std::function<void(HomeButton&)> open;
};

// The using lines make both members public, as the lambdas in kMovables reach them from outside
// the class.
class HomeButton : public StagedTurn, public testing::WithParamInterface<Movable> {
 public:
  using StagedTurn::driver;
  using StagedTurn::receive;
};

const Movable kMovables[]{
    {"resultsView",
     [](HomeButton& test) {
       test.receive(rules::GameDone{{{"Tester", Seat{2}, 20, 3, 4}, {{}, Seat{6}, 9, 1, 0}}});
     }},
    {"tradeTable", [](HomeButton& test) { test.driver.tap("vpBank"); }},
};

TEST_P(HomeButton, StaysInReachOfAPlayerWhoDragsAPanelOntoIt) {
  device.core().user.SetDeclineFullReg();
  GetParam().open(*this);
  driver.advance(1s);
  const platform::Node panel = driver.find(GetParam().name);
  ASSERT_TRUE(panel);
  // A point 30 below the panel's top edge, in the middle of its width. With a height of 400 the
  // offset from the centre is 30 - 200 = -170. Dropping that point on the centre of the home
  // button lays the panel over it.
  const Point grip = driver.centreOf(panel) + Point{0, 30 - panel.screenBounds().height / 2};
  driver.drag(grip, driver.centreOf("home"));
  tapAndWait(device, "home");
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
}

INSTANTIATE_TEST_SUITE_P(, HomeButton, testing::ValuesIn(kMovables),
                         [](const auto& each) { return std::string(each.param.name); });

}  // namespace
}  // namespace velmora::game
