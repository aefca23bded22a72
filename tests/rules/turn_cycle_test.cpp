/*
 * Drives one turn of a two-seat game move by move and checks what the engine accepts, when it
 * sends each result and how gold and points move between players, pirate and bank. The order is
 * bidding, picking, building, trade, the pirate's move, then storage, worker limit and production.
 * Players trigger the early steps and the pirate's move; the rest follow on timers, so a test must
 * advance game.loop to get past them. LastTurn repeats the turn under rules that end the game in
 * it.
 */
#include "fixtures.h"

namespace velmora::rules {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Seat kCreator{2};
constexpr Seat kGuest{5};

RulesData withPirateEveryTurn() {
  // Works on a copy, so the shared kRules stay as they are for other tests.
  RulesData rules = kRules;
  rules.pirateAppearanceTable[2] = 1;
  return rules;
}

/// A two-seat game played by hand, with the pirate in its first turn.
class Turn : public testing::Test {
 protected:
  // The second sit fills the game and starts it, so a test begins with the bidding of the first
  // turn. The parameter lets a derived fixture change the rules before that happens.
  explicit Turn(const RulesData& rules = withPirateEveryTurn()) : game({.players_max = 2}, 1, rules) {
    game.sit(game.creator, number(kCreator));
    game.sit(game.guest, number(kGuest));
  }

  // The sender picks the device, while the move names a seat of its own. Tests use the difference
  // to send a move in another player's name.
  void send(Seat sender, const TurnData& move) {
    game.engine.setPlayerTurnData(sender == kCreator ? game.creator : game.guest, move);
  }

  // Judges by whether the creator is sent anything at once, whoever made the move. True therefore
  // means that no message went out, not that the engine kept nothing: a repeated BuildRecord is
  // silent and still replaces the first.
  bool isIgnored(Seat sender, const TurnData& move) {
    const std::size_t before = game.creator.inbox().size();
    send(sender, move);
    return game.creator.inbox().size() == before;
  }

  /// The guest outbids the creator and takes the pirate.
  void bidAndPick() {
    send(kCreator, Bid{kCreator, 0});
    send(kGuest, Bid{kGuest, 1});
    send(kGuest, Pick{kGuest, Kind::PIRATE});
    // The order matters: after the guest's first pick the turn passes to the creator, then back to
    // the guest. The offered kind is looked up again for each pick, as the one before may have
    // used it up.
    for (const Seat seat : {kCreator, kGuest}) send(seat, Pick{seat, offeredWorker()});
  }

  Kind offeredWorker() const {
    // Dereferenced without a check, so some worker must still be on offer.
    return *std::ranges::find_if(kWorkerKinds,
                                 [&](Kind kind) { return game.progress().offer().offers(kind); });
  }

  // A copy, which a test can alter and send as a move without touching the engine's table.
  PlayerData record(Seat seat) const { return game.engine.table()->players.at(seat); }

  /// Plays the turn in which the creator's ship earns 4 points and 3 gold, and the pirate boards the given
  /// cell.
  void playRichVoyage(std::size_t boardedCell) {
    bidAndPick();
    PlayerData data = record(kCreator);
    // Starts the creator from nothing, so that its later stock shows what the voyage brought. The
    // ship is alone at the guest's port and gets full prices: 4 points for FG4, and 2 + 1 gold for
    // cloth and wool.
    data.stock = {};
    sail(data, 0, number(kGuest), {GP::FG4, GP::CLOTH, GP::WOOL});
    send(kCreator, BuildRecord{kCreator, data});
    send(kGuest, BuildRecord{kGuest, record(kGuest)});
    game.loop.advance(500ms);
    send(kGuest, PirateMove{{kCreator, boardedCell}});
    game.loop.advance(10s);
  }

  TestGame game;
};

TEST_F(Turn, TheStepsFollowEachOtherAtFixedDelays) {
  using enum GameDataType;
  bidAndPick();
  std::vector<std::pair<GameDataType, Millis>> sent;
  // Set after the picks, so the list starts with the build step. The clock has not moved yet and
  // still reads 0.
  game.creator.onSent = [&](const GameData& message) { sent.emplace_back(typeOf(message), game.loop.now()); };
  for (const Seat seat : {kCreator, kGuest}) send(seat, BuildRecord{seat, record(seat)});
  // Far longer than any delay, yet nothing follows TurnPhase: the engine waits for the pirate. His
  // move comes at 10 s, and the later steps are timed from it, with gaps of 500, 500, 100, 500 and
  // 500 ms.
  game.loop.advance(10s);
  send(kGuest, PirateMove{{kCreator, 0}});
  game.loop.advance(10s);

  EXPECT_THAT(sent, ElementsAre(Pair(BuildResults, 0ms), Pair(TradeResults, 500ms), Pair(TurnPhase, 500ms),
                                Pair(PiratePlaced, 10s), Pair(PostTradeResults, 10500ms),
                                Pair(StorageResults, 11000ms), Pair(WorkerLimitResults, 11100ms),
                                Pair(ProduceResults, 11600ms), Pair(NewTurn, 12100ms)));
}

TEST_F(Turn, MovesThatWouldCorruptTheTurnAreIgnored) {
  // The first group comes too early or is malformed: a bid for someone else's seat, a negative
  // bid, and picks and builds during the bidding.
  EXPECT_TRUE(isIgnored(kCreator, Bid{kGuest, 1}));
  EXPECT_TRUE(isIgnored(kCreator, Bid{kCreator, -1}));
  EXPECT_TRUE(isIgnored(kCreator, Pick{kCreator, Kind::PIRATE}));
  for (const Seat seat : {kCreator, kGuest}) EXPECT_TRUE(isIgnored(seat, BuildRecord{seat, record(seat)}));
  send(kCreator, Bid{kCreator, 0});
  send(kGuest, Bid{kGuest, 1});

  EXPECT_TRUE(isIgnored(kCreator, Bid{kCreator, 2}));
  // The guest bid more and picks first. After that it is the creator's turn, but the pirate is
  // gone.
  EXPECT_TRUE(isIgnored(kCreator, Pick{kCreator, Kind::PIRATE}));
  send(kGuest, Pick{kGuest, Kind::PIRATE});
  EXPECT_TRUE(isIgnored(kCreator, Pick{kCreator, Kind::PIRATE}));
  for (const Seat seat : {kCreator, kGuest}) send(seat, Pick{seat, offeredWorker()});

  EXPECT_TRUE(isIgnored(kGuest, PirateMove{{kCreator, 0}}));
  for (const Seat seat : {kCreator, kGuest}) send(seat, BuildRecord{seat, record(seat)});
  // Both records are in and the step is closed, so an empty record can no longer overwrite a
  // player's table.
  for (const Seat seat : {kCreator, kGuest}) EXPECT_TRUE(isIgnored(seat, BuildRecord{seat, {}}));
  game.loop.advance(500ms);

  // The creator does not hold the pirate, seat 8 is not in play, and kShipCells is one past the
  // last cell. Once a good move is accepted, a second is too late.
  EXPECT_TRUE(isIgnored(kCreator, PirateMove{{kGuest, 0}}));
  EXPECT_TRUE(isIgnored(kGuest, PirateMove{{Seat{8}, 0}}));
  EXPECT_TRUE(isIgnored(kGuest, PirateMove{{kCreator, kShipCells}}));
  EXPECT_FALSE(isIgnored(kGuest, PirateMove{{kCreator, 0}}));
  EXPECT_TRUE(isIgnored(kGuest, PirateMove{{kCreator, 1}}));
}

TEST_F(Turn, ARepeatedMoveReplacesTheFirstAndCountsOnce) {
  // Replaced by the 0 in bidAndPick(). If the 50 stood, the guest would not be the first to pick
  // and could not take the pirate.
  send(kCreator, Bid{kCreator, 50});
  bidAndPick();
  EXPECT_EQ(received<BidReceived>(game.guest).size(), 2U);

  PlayerData data = record(kCreator);
  data.payout = 2;
  send(kCreator, BuildRecord{kCreator, data});
  data.gold() = 77;
  // No second message goes out, but the new record counts, as the 77 gold below shows.
  EXPECT_TRUE(isIgnored(kCreator, BuildRecord{kCreator, data}));
  send(kGuest, BuildRecord{kGuest, record(kGuest)});
  EXPECT_EQ(record(kCreator).gold(), 77);

  game.loop.advance(500ms);
  send(kGuest, PirateMove{{kCreator, 0}});
  game.loop.advance(10s);
  const int bid = 1;
  // The bank receives the final bid of 1 and one payout of 2, although the payout was sent twice
  // and a bid of 50 came first.
  EXPECT_EQ(received<NewTurn>(game.guest).back().banks.goldBank, 64 + bid + data.payout - kFirstPlayerGold);
}

TEST_F(Turn, ThePirateReturnsTheGoldToTheBankButNotThePoints) {
  playRichVoyage(0);
  // The ship's 3 gold go back, so the bank holds 64 rather than the 61 of the next test. The
  // pirate is credited 4 + 3 = 7, and the 4 points stay out of the bank, which has 236 in both
  // tests.
  EXPECT_EQ(received<NewTurn>(game.guest).back().banks, (Banks{64, 236, 7, 24}));
  EXPECT_EQ(record(kCreator).stock[GP::VP], 0);
}

TEST_F(Turn, APirateOnAShipThatDidNotSailGetsNothing) {
  playRichVoyage(2);
  EXPECT_EQ(received<NewTurn>(game.guest).back().banks, (Banks{61, 236, 0, 24}));
  EXPECT_EQ(record(kCreator).stock[GP::VP], 4);
}

struct EndCondition {
  const char* name;
  void (*tighten)(RulesData&);
};

// Turn is constructed before the parameter base and needs the rules at once. That works because
// tightRules() and GetParam() are static and need no finished object.
class LastTurn : public Turn, public testing::WithParamInterface<EndCondition> {
 protected:
  LastTurn() : Turn(tightRules()) {}

  static RulesData tightRules() {
    RulesData rules = withPirateEveryTurn();
    GetParam().tighten(rules);
    return rules;
  }
};

TEST_P(LastTurn, IsPlayedToItsProduction) {
  // The voyage meets the limits of two seats: 4 points empty a bank of 2 * 2, and the pirate's 7
  // exceed 2 * 3. The game must still run on to production before it ends, once.
  playRichVoyage(0);
  EXPECT_EQ(received<ProduceResults>(game.guest).size(), 1U);
  EXPECT_EQ(received<GameDone>(game.guest).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Game, LastTurn,
    testing::Values(EndCondition{"PoolDrawnEmpty",
                                 [](RulesData& rules) {
                                   rules.maxPPl = {{1, 0, 0}};
                                 }},
                    EndCondition{"BankEmptied", [](RulesData& rules) { rules.vpPerPlayer = 2; }},
                    EndCondition{"PirateSated", [](RulesData& rules) { rules.pirateVPPerPlayer = 3; }}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace velmora::rules
