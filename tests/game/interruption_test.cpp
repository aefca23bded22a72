/*
 * Interrupts a game at chosen moments and checks that everyone else can go on. A Moment is a test
 * on the interrupted person's own Match; playUntil() plays up to it, and then the person leaves,
 * loses the connection or has the host die. TakeOver and Rejoin run through the whole table of
 * moments, while the single tests pick theirs from it by index. The last part uses a staged turn
 * to check where the notice of a cancelled game stands on the menu.
 */
#include <gmock/gmock.h>

#include "app/scene_names.h"
#include "party.h"
#include "staged_turn.h"

namespace velmora::game {
namespace {

using rules::Move;
using rules::TurnStep;

constexpr std::size_t kHost = 0;
constexpr std::size_t kGuest = 1;

/// A moment of a turn, as the device that is to be interrupted sees it.
struct Moment {
  const char* name;
  // A plain function pointer, so an entry can be a template instance or a lambda without captures.
  bool (*hasCome)(const Match& own);
};

template <Move kMove>
bool owes(const Match& own) {
  return own.owes(kMove);
}

template <TurnStep kStep>
bool isAt(const Match& own) {
  return own.progress().step() == kStep;
}

// Both halves are needed: a move that is not owed says nothing of the step, and the step alone
// does not tell whether this person has already moved in it.
template <TurnStep kStep, Move kMove>
bool hasMoved(const Match& own) {
  return own.progress().step() == kStep && !own.owes(kMove);
}

// The tests below pick entries by position, so a new one belongs at the end or their indices must
// follow. The names become parts of test names: keep them unique, with letters, digits and
// underscores only.
const Moment kMoments[] = {
    {"BeforeItsBid", owes<Move::Bid>},
    {"AfterItsBid", hasMoved<TurnStep::Bidding, Move::Bid>},
    {"AtItsPick", owes<Move::Pick>},
    {"HalfWayThroughItsBuild",
     [](const Match& own) { return own.building && own.replica.find(*own.curPlayerLocIndex)->payout > 0; }},
    {"AfterItsBuild", hasMoved<TurnStep::Building, Move::Build>},
    {"AfterTheBuildResults", isAt<TurnStep::Built>},
    {"HoldingThePirate", owes<Move::PlacePirate>},
    {"WhileAnotherPlacesThePirate", hasMoved<TurnStep::PlacingPirate, Move::PlacePirate>},
    {"DuringTheTrade", isAt<TurnStep::Credited>},
    {"DuringProduction", isAt<TurnStep::Produced>},
};

void playUntil(Party& party, std::size_t person, const Moment& moment) {
  // hurried() turns the voyages off; this person gets them back just for the stretch that leads up
  // to the moment.
  party[person].core().state.animateShipMovement = true;
  const int after = party.match(person).progress().turn();
  party.playUntil([&] {
    const Match& own = party.match(person);
    // The moment must come in a later turn than the current one, and never in turn 1. Called at
    // turn 0 or 1 it waits for turn 2 or later, at turn 3 for turn 4 or later, so repeated calls
    // in one game cannot stop twice at the same moment.
    return own.progress().turn() > std::max(after, 1) && moment.hasCome(own);
  });
  party[person].core().state.animateShipMovement = false;
}

// In a game with several people the home button first opens a box, and only its OK leaves the
// game.
void leave(Device& device) {
  device.driver.tap("home");
  device.driver.tap("messageBox/OKButtonText");
}

class TakeOver : public testing::TestWithParam<Moment> {};

TEST_P(TakeOver, LetsTheGameFinish) {
  Party party({.mode = Mode::Local, .players = 4}, {hurried("Dido"), hurried("Hanno"), hurried("Mago")});
  playUntil(party, kGuest, GetParam());
  // Read before leaving, because match() dereferences matchOf(), which can be null once a device
  // is out of the game.
  const rules::Seat seat = *party.match(kGuest).curPlayerLocIndex;
  leave(party[kGuest]);
  party.playToTheEnd();

  EXPECT_EQ(party[kGuest].scene(), scenes::MenuScreenName);
  EXPECT_EQ(party[kGuest].core().character.GetStats().quit, 1);
  // Asked of the third person, who neither left nor hosts, so the change of the seat must have
  // travelled to the other devices.
  EXPECT_EQ(party.match(2).playersData.at(seat).type, rules::PlayerType::AI);
  // Two people remain after the leave, so each turn can still be compared between two devices, and
  // none may have been missed.
  EXPECT_EQ(party.turnsCompared(), party.match(kHost).progress().turn());
}

INSTANTIATE_TEST_SUITE_P(, TakeOver, testing::ValuesIn(kMoments),
                         [](const auto& each) { return each.param.name; });

/// Cuts the connection, lets the game stand for a while, and answers the one alert with "Reconnect".
void cutAndRejoin(Party& party, std::size_t person) {
  Device& device = party[person];
  device.host.cutConnections();
  // wait() keeps comparing the records while nobody plays, so a device that drifts apart during
  // the cut is noticed here too.
  party.wait(3s);
  ASSERT_EQ(device.driver.findAll("alert").size(), 1);
  device.driver.tap("alertButton2");
  party.wait(8s);
}

void expectSameBoard(Device& one, Device& other) {
  // Names each part of a ship as "ship/part". The multiset ignores the drawing order but keeps the
  // count, so a part drawn twice on one device makes the boards differ.
  const auto shipsOf = [](Device& device) {
    std::multiset<std::string> parts;
    for (const platform::Node& hull : device.driver.findAll("hull")) {
      const platform::Group ship = hull.parent();
      for (const platform::Node& part : ship.children()) parts.insert(ship.name() + "/" + part.name());
    }
    return parts;
  };
  EXPECT_EQ(shipsOf(one), shipsOf(other));
  for (const char* counter : {"hud/turn", "vpBank/count", "workersLeft/count", "pirateHaul/count"}) {
    EXPECT_EQ(one.driver.textOf(counter), other.driver.textOf(counter)) << counter;
  }
}

class Rejoin : public testing::TestWithParam<Moment> {};

TEST_P(Rejoin, BringsTheDeviceBackInStep) {
  // A game in which the computer seat leaves the pirate to the guest at least once.
  harness::DeviceOptions creator = hurried("Dido");
  creator.seed = 2;
  Party party({.mode = Mode::Local, .players = 3}, {creator, hurried("Hanno")});
  playUntil(party, kGuest, GetParam());
  cutAndRejoin(party, kGuest);

  const Match& host = party.match(kHost);
  const Match& guest = party.match(kGuest);
  EXPECT_EQ(guest.progress().step(), host.progress().step());
  if (host.progress().step() != TurnStep::Building) expectSameBoard(party[kHost], party[kGuest]);
  // Each control must be there exactly when its move is owed. After "BeforeItsBid" the bid row has
  // to come back; after "AfterItsBid" it must stay away, or the guest could bid twice.
  EXPECT_EQ(party[kGuest].driver.sees("bidRow"), guest.owes(Move::Bid));
  EXPECT_EQ(party[kGuest].driver.sees("pickHint"), guest.owes(Move::Pick));
  EXPECT_EQ(party[kGuest].driver.sees("submitBuildAction"), guest.owes(Move::Build));
  EXPECT_EQ(party[kGuest].driver.sees("pirateToken"), guest.owes(Move::PlacePirate));
  // The host is offered setAI for a seat whose player is gone; once the guest is back the offer
  // must be withdrawn.
  EXPECT_FALSE(party[kHost].driver.sees("setAI"));

  party.playToTheEnd();
  EXPECT_EQ(party.turnsCompared(), host.progress().turn());
  EXPECT_TRUE(guest.replica.players == host.replica.players);
}

INSTANTIATE_TEST_SUITE_P(, Rejoin, testing::ValuesIn(kMoments),
                         [](const auto& each) { return each.param.name; });

TEST(Interruption, ARemoteCreatorRejoinsInEveryPhaseAndStillPlaysItsComputerSeats) {
  Party party({.mode = Mode::Remote, .players = 4}, {hurried("Dido"), hurried("Hanno")});
  // Each round asks for a later turn than the one before, so the five cuts fall in five different
  // turns of one game.
  for (const Moment& moment : {kMoments[0], kMoments[1], kMoments[2], kMoments[4], kMoments[8]}) {
    playUntil(party, kHost, moment);
    cutAndRejoin(party, kHost);
  }
  party.playToTheEnd();
  EXPECT_TRUE(party.match(kHost).replica.players == party.match(kGuest).replica.players);
}

TEST(Interruption, ATakeOverJustAfterTheCreatorsBidStillBids) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  party.playUntil([&] { return party.match(kHost).gameStarted; });
  party[kGuest].driver.waitFor("bidRow");
  leave(party[kGuest]);
  driver::Driver& host = party[kHost].driver;
  host.waitFor("setAI");
  host.tap("setAI");
  // No time is advanced between the two taps, so the host's bid comes right behind the takeover.
  // The step can then reach Picking only if the seat that the guest left does not hold up the
  // bidding.
  host.tap("bidRow/bid");
  EXPECT_TRUE(host.waitUntil([&] { return party.match(kHost).progress().step() == TurnStep::Picking; }));
}

TEST(Interruption, APlayerWhoseSeatWasTakenOverIsToldAndReturnsToTheMenu) {
  Party party({.mode = Mode::Local}, {hurried("Dido"), hurried("Hanno")});
  playUntil(party, kGuest, kMoments[0]);
  Device& guest = party[kGuest];
  guest.host.cutConnections();
  // The guest is cut off in turn 2 and the host plays on to turn 3, so the guest asks to come back
  // to a seat it has already lost.
  party.playUntil([&] { return party.match(kHost).progress().turn() == 3; });

  guest.driver.tap("alertButton2");
  ASSERT_TRUE(guest.driver.waitFor(guest.core().i10l.text("seatTakenOverTitle")));
  guest.driver.tap("alertButton1");
  guest.driver.advance(1s);
  EXPECT_EQ(guest.scene(), scenes::MenuScreenName);
  EXPECT_FALSE(guest.driver.sees("alert"));
}

TEST(Interruption, WhenTheHostDiesEachJoinerGetsOneAlertAndReachesTheMenu) {
  Party party({.mode = Mode::Local, .players = 3}, {hurried("Dido"), hurried("Hanno"), hurried("Mago")});
  playUntil(party, kGuest, kMoments[2]);
  party[kHost].host.setSilent(true);
  party[kHost].kill();
  // The loop is advanced directly and not through wait(), so the records of the killed host are
  // not compared.
  party.world.loop.advance(60s);
  ASSERT_EQ(party[2].driver.findAll("alert").size(), 1);
  // One joiner tries to reconnect and the other leaves its alert alone. Both must end with a
  // single alert with the same text, so a failed attempt may not stack a second one.
  party[2].driver.tap("alertButton2");
  party.world.loop.advance(60s);

  for (const std::size_t joiner : {1, 2}) {
    Device& device = party[joiner];
    ASSERT_EQ(device.driver.findAll("alert").size(), 1);
    EXPECT_EQ(device.driver.textOf("alertMessage"), device.core().i10l.text("hostGameLostText"));
    device.driver.tap("alertButton1");
    device.driver.advance(1s);
    EXPECT_EQ(device.scene(), scenes::MenuScreenName);
    EXPECT_EQ(device.core().character.GetStats().quit, 0);
  }
}

}  // namespace
}  // namespace velmora::game

namespace velmora::game {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one that ends
// at 100 and one that starts at 100 give 100 < 100, which is false.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

class Farewell : public StagedTurn, public testing::WithParamInterface<Size> {
 protected:
  // The parameter is already set when the fixture is built, so the size can go straight to the
  // base class.
  Farewell() : StagedTurn(GetParam()) {}
};

TEST_P(Farewell, StandsClearOfTheMenusModeButtons) {
  // Set before the cancel leads back to the menu, where multiPlayer is one of the three buttons to
  // be checked.
  device.core().state.showRemoteGame = true;
  stage(rules::TurnStep::Bidding);
  device.app().gs.events.GameCancel.emit({});
  ASSERT_TRUE(driver.waitFor("multiPlayer", 5s));
  driver.advance(1s);
  ASSERT_TRUE(driver.sees("notice"));
  const Rect notice = driver.find("notice").screenBounds();
  for (const char* mode : {"singlePlayer", "localMultiPlayer", "multiPlayer"})
    EXPECT_FALSE(overlap(notice, driver.find(mode).screenBounds())) << mode;
}

INSTANTIATE_TEST_SUITE_P(, Farewell, testing::Values(Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}));

}  // namespace
}  // namespace velmora::game
