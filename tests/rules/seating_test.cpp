/*
 * Plays whole games through the engine to check who may hold a seat, and when. Test devices ask
 * for seats with sit(), and the engine answers with a PlayersInfo that carries the refused seat,
 * if any, and marks the receiver's own entry. A game starts by itself once its seats are filled,
 * after which a seat stays with its holder even while that player is disconnected. The later tests
 * cover what PlayersInfo contains and how a game ends.
 */
#include "fixtures.h"

namespace velmora::rules {
namespace {

using testing::HasSubstr;
using testing::Not;

// Needs at least one PlayersInfo in the inbox, since back() on an empty list is undefined. It
// returns a copy, so a pointer from ownEntry() on the result is valid only until the end of the
// full expression.
PlayersInfo lastInfo(const sim::Device& device) {
  return received<PlayersInfo>(device).back();
}

TEST(Seating, TheGameStartsByItsSeatsNotItsClients) {
  TestGame game({.players_max = 3});
  game.engine.addPlayer(game.guest);
  game.engine.addPlayer(game.other);
  game.sit(game.creator, 5);
  // Three clients are present but one seat is taken, so this call must not start the game.
  game.engine.startGame();
  game.sit(game.creator, 2, PlayerType::AI);
  // Asking twice for the same computer seat neither gives it up nor counts it twice. The request
  // for seat 8 fails because its sender has no seat, so two of three seats are filled and the game
  // stays open.
  game.sit(game.creator, 2, PlayerType::AI);
  game.sit(game.other, 8, PlayerType::AI);
  EXPECT_EQ(game.engine.getState(), GameStatus::Open);

  game.sit(game.guest, 7);
  EXPECT_EQ(game.progress().ring(), Ring(seats({2, 5, 7})));
  game.playOn();
  EXPECT_EQ(game.engine.getState(), GameStatus::Finished);

  // The computer player appears under its own name, Alf. The device that only watched receives the
  // ranking too but is not listed in it.
  std::set<std::optional<std::string>> names;
  for (const RankingEntry& entry : game.other.table().result()->list) names.insert(entry.name);
  EXPECT_EQ(names, (std::set<std::optional<std::string>>{"Alf", "Creator", "Guest"}));
}

TEST(Seating, ARefusalIsToldToTheSenderAndALeftSeatIsFreeAgain) {
  TestGame game({.players_max = 4});
  game.sit(game.creator, 1);
  game.sit(game.creator, 2, PlayerType::AI);
  game.sit(game.other, 3);
  // Seats 0 and 9 are out of range, and 1 to 3 are held by a human, a computer and a human. Seat 4
  // stays empty, which keeps the game from starting meanwhile.
  for (const int seat : {0, 1, 2, 3, 9}) {
    for (const PlayerType type : {PlayerType::Human, PlayerType::AI}) {
      game.sit(game.guest, seat, type);
      EXPECT_EQ(lastInfo(game.guest).refused, static_cast<Seat>(seat));
    }
  }
  EXPECT_EQ(lastInfo(game.creator).refused, std::nullopt);

  game.engine.removePlayer(game.other);
  game.sit(game.guest, 3);
  EXPECT_EQ(lastInfo(game.guest).ownEntry()->locIndex, Seat{3});
  EXPECT_EQ(lastInfo(game.creator).ownEntry()->locIndex, Seat{1});
}

TEST(Seating, AClientWithoutASeatOfItsOwnCannotHoldTheFreeSeatsAsComputerSeats) {
  TestGame game({.players_max = 3});
  game.sit(game.creator, 1);
  for (const int seat : {2, 3}) {
    game.sit(game.guest, seat, PlayerType::AI);
    EXPECT_EQ(lastInfo(game.guest).refused, static_cast<Seat>(seat));
  }
  EXPECT_THAT(lastInfo(game.guest).ownEntry()->AIs, testing::IsEmpty());

  // Both seats are still free after the refusals, so two humans can take them and the game starts.
  game.sit(game.other, 2);
  game.sit(game.guest, 3);
  EXPECT_EQ(game.engine.getState(), GameStatus::Started);
}

// Whether the creator or the guest has lost its connection, no one else may have its seat: it waits for the
// rejoin, or for the creator to give it to a computer player.
TEST(Seating, AfterTheStartASeatInPlayBelongsToItsHolder) {
  for (const bool creatorLeaves : {false, true}) {
    SCOPED_TRACE(creatorLeaves ? "the creator leaves" : "the guest leaves");
    TestGame game({.players_max = 2});
    game.sit(game.creator, 1);
    game.sit(game.guest, 2);
    game.engine.addPlayer(game.other);
    game.playUntil(2, TurnStep::Picking);
    sim::Device& leaver = creatorLeaves ? game.creator : game.guest;
    sim::Device& stayer = creatorLeaves ? game.guest : game.creator;
    // The seats in play are 1 and 2, so 3 - lost is the seat of the player who stays.
    const int lost = creatorLeaves ? 1 : 2;
    // Seat 3 is outside the game now that it has started, and the other one has a connected
    // holder, so the watcher ends up with no seat.
    game.sit(game.other, 3);
    game.sit(game.other, 3 - lost);
    game.loseMovesOf(leaver);
    game.engine.removePlayer(leaver);

    struct Request {
      sim::Device& sender;
      PlayerType type;
    };
    std::vector<Request> refused{
        {game.other, PlayerType::Human}, {game.other, PlayerType::AI}, {stayer, PlayerType::Human}};
    // The creator may hand a lost seat to a computer player, so this request is refused only if
    // the guest sends it. The creator's own request would succeed, and is made further down.
    if (creatorLeaves) refused.push_back({stayer, PlayerType::AI});
    for (const Request& request : refused) {
      game.sit(request.sender, lost, request.type);
      EXPECT_EQ(lastInfo(request.sender).refused, static_cast<Seat>(lost))
          << request.sender.getPlayerHandle();
      EXPECT_FALSE(game.engine.holdsSeat(request.sender, static_cast<Seat>(lost)));
    }
    EXPECT_EQ(game.other.getLocationIndex(), std::nullopt);
    EXPECT_EQ(stayer.getLocationIndex(), static_cast<Seat>(3 - lost));
    game.playOn();
    // The turn cannot go on without the picks of the missing player, so the game waits in turn 2
    // instead of passing the seat over.
    EXPECT_EQ(game.progress().turn(), 2);

    ASSERT_EQ(game.engine.rejoinPlayer(leaver, leaver.reconnect()), RejoinResult::Rejoined);
    EXPECT_TRUE(game.engine.holdsSeat(leaver, static_cast<Seat>(lost)));
    EXPECT_EQ(received<GameState>(leaver).size(), 1U);
    // The guest leaves a second time, and now the creator gives the seat to a computer player. The
    // game must reach its end by this way as well as by the rejoin.
    if (!creatorLeaves) {
      game.engine.removePlayer(leaver);
      game.sit(game.creator, lost, PlayerType::AI);
    }
    game.playOn();
    EXPECT_EQ(game.engine.getState(), GameStatus::Finished);
  }
}

TEST(Seating, AnOwnerWhoOnlyWatchesCannotSitInALostSeatEither) {
  TestGame game({.players_max = 2});
  game.sit(game.guest, 1);
  game.sit(game.other, 2);
  ASSERT_EQ(game.engine.getState(), GameStatus::Started);
  game.engine.removePlayer(game.guest);
  // Owning the game gives no right to sit in the lost seat in person. The rejoin then shows that
  // the refused request left the seat to its holder.
  game.sit(game.creator, 1);
  EXPECT_EQ(lastInfo(game.creator).refused, Seat{1});
  EXPECT_EQ(game.engine.rejoinPlayer(game.guest, game.guest.reconnect()), RejoinResult::Rejoined);
}

TEST(Seating, PlayersInfoCarriesTheOptionsButNoEmailAndNoConnectionId) {
  // Keeps the last message as raw Json, so the test sees the very fields that are sent. It is
  // declared before the game and thus destroyed after it, which keeps it valid for as long as the
  // engine may send to it.
  struct Client : GameClient {
    std::string getId() const override { return "0123456789"; }
    std::string getPlayerHandle() const override { return "Ann"; }
    const Json& getPlayerData() const override { return data; }
    void send(const Json& message) override { sent = message; }
    Json data = {{"email", "ann@example.org"}, {"xp", 12}};
    Json sent;
  } client;
  TestGame game({.players_max = 3, .extendedRules = true});
  game.engine.addPlayer(client);

  EXPECT_EQ(client.sent["gameInfo"]["extendedRules"], true);
  // Counted from 1: the creator is the first entry, this client the second, found at index 1 of
  // info.
  EXPECT_EQ(client.sent["you"], 2);
  EXPECT_EQ(client.sent["info"][1]["data"], (Json{{"xp", 12}}));
  EXPECT_THAT(client.sent.dump(), Not(HasSubstr(client.getId())));
}

TEST(Seating, WithoutAMarkTheOwnEntryIsFoundByHandleAndSeat) {
  const PlayersInfo info{.info = {{"Ann", Seat{1}}, {"Ann", Seat{2}}, {"Bob", Seat{3}}}};
  // Handles may repeat, so both handle and seat must match. Ann and seat 3 both occur in the list,
  // but not in the same entry, hence the null result below.
  EXPECT_EQ(info.ownEntry("Ann", Seat{2}), &info.info[1]);
  EXPECT_EQ(info.ownEntry("Ann", Seat{3}), nullptr);
}

TEST(Seating, EndingAGameCancelsItsTimedSteps) {
  for (const bool byLastLeave : {true, false}) {
    TestGame game({.players_max = 2});
    game.sit(game.creator, 1);
    game.sit(game.creator, 2, PlayerType::AI);
    game.playUntil(1, TurnStep::Built);
    // Without a pending timer here, the last check would pass even if nothing had been cancelled.
    ASSERT_TRUE(game.loop.timeToNextTimer());

    if (byLastLeave) {
      game.engine.removePlayer(game.creator);
    } else {
      game.engine.finish();
    }
    // When the last human leaves, the computer player does not keep the game open: it closes and
    // lets go of the creator. After finish() the creator is still in the game.
    EXPECT_EQ(game.engine.getState(), byLastLeave ? GameStatus::Closed : GameStatus::Finished);
    EXPECT_EQ(game.creator.isInGame(), !byLastLeave);
    EXPECT_FALSE(game.loop.timeToNextTimer());
  }
}

}  // namespace
}  // namespace velmora::rules
