#include "fixtures.h"

namespace velmora::rules {
namespace {

using testing::HasSubstr;
using testing::Not;

PlayersInfo lastInfo(const sim::Device& device) {
  return received<PlayersInfo>(device).back();
}

TEST(Seating, TheGameStartsByItsSeatsNotItsClients) {
  TestGame game({.players_max = 3});
  game.engine.addPlayer(game.guest);
  game.engine.addPlayer(game.other);
  game.sit(game.creator, 5);
  game.engine.startGame();
  game.sit(game.creator, 2, PlayerType::AI);
  game.sit(game.creator, 2, PlayerType::AI);
  game.sit(game.other, 8, PlayerType::AI);
  EXPECT_EQ(game.engine.getState(), GameStatus::Open);

  game.sit(game.guest, 7);
  EXPECT_EQ(game.progress().ring(), Ring(seats({2, 5, 7})));
  game.playOn();
  EXPECT_EQ(game.engine.getState(), GameStatus::Finished);

  std::set<std::optional<std::string>> names;
  for (const RankingEntry& entry : game.other.table().result()->list) names.insert(entry.name);
  EXPECT_EQ(names, (std::set<std::optional<std::string>>{"Alf", "Creator", "Guest"}));
}

TEST(Seating, ARefusalIsToldToTheSenderAndALeftSeatIsFreeAgain) {
  TestGame game({.players_max = 4});
  game.sit(game.creator, 1);
  game.sit(game.creator, 2, PlayerType::AI);
  game.sit(game.other, 3);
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

  game.sit(game.other, 2);
  game.sit(game.guest, 3);
  EXPECT_EQ(game.engine.getState(), GameStatus::Started);
}

TEST(Seating, AfterTheStartOnlyAVacatedSeatCanBeTaken) {
  TestGame game({.players_max = 2});
  game.sit(game.creator, 1);
  game.sit(game.guest, 2);
  game.playUntil(2, TurnStep::Picking);
  game.sit(game.other, 3);
  game.sit(game.other, 2);
  EXPECT_EQ(game.other.getLocationIndex(), std::nullopt);

  game.engine.removePlayer(game.guest);
  game.sit(game.creator, 2);
  EXPECT_EQ(game.creator.getLocationIndex(), Seat{1});
  game.playOn();
  EXPECT_EQ(game.progress().turn(), 2);

  game.sit(game.other, 2);
  game.playOn();
  EXPECT_EQ(game.engine.getState(), GameStatus::Finished);
}

TEST(Seating, PlayersInfoCarriesTheOptionsButNoEmailAndNoConnectionId) {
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
  EXPECT_EQ(client.sent["you"], 2);
  EXPECT_EQ(client.sent["info"][1]["data"], (Json{{"xp", 12}}));
  EXPECT_THAT(client.sent.dump(), Not(HasSubstr(client.getId())));
}

TEST(Seating, WithoutAMarkTheOwnEntryIsFoundByHandleAndSeat) {
  const PlayersInfo info{.info = {{"Ann", Seat{1}}, {"Ann", Seat{2}}, {"Bob", Seat{3}}}};
  EXPECT_EQ(info.ownEntry("Ann", Seat{2}), &info.info[1]);
  EXPECT_EQ(info.ownEntry("Ann", Seat{3}), nullptr);
}

TEST(Seating, EndingAGameCancelsItsTimedSteps) {
  for (const bool byLastLeave : {true, false}) {
    TestGame game({.players_max = 2});
    game.sit(game.creator, 1);
    game.sit(game.creator, 2, PlayerType::AI);
    game.playUntil(1, TurnStep::Built);
    ASSERT_TRUE(game.loop.timeToNextTimer());

    if (byLastLeave) {
      game.engine.removePlayer(game.creator);
    } else {
      game.engine.finish();
    }
    EXPECT_EQ(game.engine.getState(), byLastLeave ? GameStatus::Closed : GameStatus::Finished);
    EXPECT_EQ(game.creator.isInGame(), !byLastLeave);
    EXPECT_FALSE(game.loop.timeToNextTimer());
  }
}

}  // namespace
}  // namespace velmora::rules
