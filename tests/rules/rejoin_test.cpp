/*
 * Drops and restores connections at many moments of a game and checks that nobody can tell
 * afterwards. An onlooker that never leaves serves as the reference for what devices should show,
 * while a separate turn record, fed by the engine's messages and the moves it takes, predicts the
 * state handed to a returning player. Other tests cover a computer taking over a seat, refused
 * rejoins, and states that come without detail. The engine's records and the devices' records
 * differ within a turn, because bids, trade and the first player's gold are booked at different
 * times.
 */
#include "base/overloaded.h"
#include "fixtures.h"
#include "rules/codec/messages_json.h"

namespace velmora::rules {
namespace {

void expectSameGame(const Replica& actual, const Replica& expected) {
  EXPECT_EQ(actual.players, expected.players);
  EXPECT_EQ(actual.topBar, expected.topBar);
  EXPECT_EQ(actual.progress.step(), expected.progress.step());
  EXPECT_EQ(actual.progress.offer(), expected.progress.offer());
  EXPECT_EQ(actual.progress.detail().picker, expected.progress.detail().picker);
  EXPECT_EQ(actual.progress.detail().bidResults, expected.progress.detail().bidResults);
  EXPECT_EQ(actual.progress.pirateSet(), expected.progress.pirateSet());
  EXPECT_EQ(actual.progress.trade(), expected.progress.trade());
}

/// The engine's record of the turn, kept by what its messages and the moves that it takes mean: the records
/// of NewTurn, each seat's bid and then its build record as they come, and the trade paid at once.
struct TurnRecord {
  Records players;
  SeatMap<int> bids;
  Replica devices;

  void hear(const GameData& message) {
    // Copied before the replay, because replaying a new turn adds the first player's gold, which
    // the engine's record does not contain yet.
    const Records held = devices.players;
    replicate(devices, message);
    std::visit(Overloaded{
                   [&](const NewTurn& turn) {
                     // The first turn has nothing held, so it starts from the records in the
                     // message.
                     players = held.empty() ? turn.players : held;
                     for (auto& record : players) record.second.payout = 0;
                     bids.clear();
                   },
                   [&](const BuildResults& built) { players = built.players; },
                   [&](const TradeResults& trade) {
                     for (const auto& [seat, voyages] : trade.tradeResults) {
                       PlayerData& owner = players.at(seat);
                       for (const auto& [cell, voyage] : voyages) {
                         // The engine's record is paid as soon as the trade is known, while the
                         // devices wait for the results after the pirate.
                         owner.stock[GP::VP] += voyage.vp;
                         owner.gold() += voyage.gold;
                         owner.ships[cell].cargo = {};
                       }
                       owner.stock[GP::VP] += trade.portEarnedVP.at(seat);
                     }
                   },
                   // The pirate's haul undoes what the trade paid for its ship, which the devices never pay.
                   [&](const PostTradeResults&) { players = devices.players; },
                   [&](const StorageResults&) { players = devices.players; },
                   [&](const WorkerLimitResults&) { players = devices.players; },
                   [&](const ProduceResults&) { players = devices.players; },
                   [](const auto& /*leavesTheRecords*/) {},
               },
               message);
  }

  // The step is the one before the engine handles the move. A bid or build that arrives in another
  // step is ignored.
  void take(const TurnData& move, TurnStep step) {
    if (const auto* bid = std::get_if<Bid>(&move); bid && step == TurnStep::Bidding)
      bids[bid->seat] = bid->gold;
    if (const auto* built = std::get_if<BuildRecord>(&move); built && step == TurnStep::Building) {
      players[built->seat] = built->data;
      // A build record already has the bid paid from its gold. A bid that is still listed
      // therefore marks a seat that has yet to build and pay.
      bids.erase(built->seat);
    }
  }
};

/// The creator with a computer seat, a guest, and an onlooker who misses nothing.
struct WatchedGame : TestGame {
  explicit WatchedGame(std::uint64_t seed)
      : TestGame({.players_max = 3, .extendedRules = seed % 2 == 0}, seed) {
    // Set before the onlooker joins and anyone sits down, so the record hears the game from its
    // first message. The handler keeps a pointer to this object, which must stay where it is.
    other.onSent = [this](const GameData& message) { turnRecord.hear(message); };
    engine.addPlayer(other);
    sit(creator, 6);
    sit(creator, 1, PlayerType::AI);
    sit(guest, 4);
  }

  const Replica& witness() const { return other.table().replica(); }

  std::ptrdiff_t movesOnTheirWay(const sim::Device& device) const {
    return std::ranges::count_if(onTheirWay, [&](const auto& move) { return move.first == &device; });
  }

  std::ptrdiff_t movesOwed(const sim::Device& device) const {
    return std::ranges::count_if(
        kSeats, [&](Seat seat) { return engine.holdsSeat(device, seat) && progress().owedBy(seat); });
  }

  bool stepEngine() {
    // The move has to be noted first: the engine's step may send the messages that close the
    // phase, and it takes the move off the queue.
    if (!onTheirWay.empty()) turnRecord.take(onTheirWay.front().second, progress().step());
    return TestGame::stepEngine();
  }

  /// The guest's connection drops, and it comes back. Returns the state that it is sent.
  GameState rejoinGuest() {
    // Moves still in transit are lost with the old connection, so the guest has to make them again
    // from the state it receives.
    loseMovesOf(guest);
    engine.removePlayer(guest);
    engine.rejoinPlayer(guest, guest.reconnect());
    return received<GameState>(guest).at(0);
  }

  TurnRecord turnRecord;
};

class RejoinAtEveryMoment : public testing::TestWithParam<int> {};

TEST_P(RejoinAtEveryMoment, EndsWithTheSameGameAndTheSameMovesOwed) {
  WatchedGame game(static_cast<std::uint64_t>(GetParam()));
  // Seeds 1 and 2 drop the creator, who also runs the computer seat, and 3 and 4 the guest. As
  // even seeds use the extended rules, both devices are tried under both rule sets.
  sim::Device& device = GetParam() <= 2 ? game.creator : game.guest;
  Random random(7);
  do {
    // Plays a random part of the inbox, so that the connection drops while the screen lags by a
    // varying amount.
    for (int played = random.between(0, static_cast<int>(device.inbox().size())); played > 0; --played)
      device.playNext();
    game.loseMovesOf(device);
    game.engine.removePlayer(device);
    ASSERT_EQ(game.engine.rejoinPlayer(device, device.reconnect()), RejoinResult::Rejoined);

    // Stands for a client that starts from nothing and knows just what is sent after the rejoin,
    // passed through the encoding.
    Replica fresh;
    for (const sim::Device::Message& message : device.inbox()) {
      if (const auto* data = std::get_if<GameData>(&message))
        replicate(fresh, decodeGameData(encodeGameData(*data)).value());
    }
    game.deliver();
    expectSameGame(device.table().replica(), game.witness());
    expectSameGame(fresh, game.witness());
    for (const Seat seat : kSeats)
      EXPECT_EQ(fresh.progress.owedBy(seat), game.witness().progress.owedBy(seat));
    // Fewer moves would stall the game, and more would mean that one was sent twice.
    EXPECT_EQ(game.movesOnTheirWay(device), game.movesOwed(device));
    ASSERT_FALSE(HasFailure()) << "turn " << game.progress().turn() << ", step "
                               << number(game.progress().step());
  } while (game.stepEngine());

  ASSERT_TRUE(device.table().result());
  EXPECT_EQ(device.table().result(), game.other.table().result());
}

// The range excludes its end, so this runs seeds 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RejoinAtEveryMoment, testing::Range(1, 5));

TEST_P(RejoinAtEveryMoment, IsHandedTheTurnRecordsOwnRecords) {
  WatchedGame game(static_cast<std::uint64_t>(GetParam()));
  do {
    const GameState state = game.rejoinGuest();
    EXPECT_EQ(state.players, game.turnRecord.players);
    // Until the last bid is in, the others' bids stay sealed.
    SeatMap<int> told = game.turnRecord.bids;
    // Once the bidding is over, the state lists the others' bids as well.
    if (game.progress().step() == TurnStep::Bidding)
      std::erase_if(told, [&](const auto& bid) { return !game.engine.holdsSeat(game.guest, bid.first); });
    EXPECT_EQ(state.bids, told);
    ASSERT_FALSE(HasFailure()) << "turn " << game.progress().turn() << ", step "
                               << number(game.progress().step());
    game.deliver();
  } while (game.stepEngine());
  EXPECT_TRUE(game.other.table().result());
}

// A client may rebuild the opening of the turn from the records alone: every device adds the first player's
// gold to them.
TEST(Rejoin, InTheBiddingLeavesTheFirstPlayersGoldToTheClient) {
  for (const int turn : {1, 2}) {
    WatchedGame game(3);
    game.playUntil(turn, TurnStep::Bidding);
    const GameState state = game.rejoinGuest();
    Replica rebuilt{.players = state.players};
    payFirstPlayer(rebuilt, state.start.fptLoc);
    EXPECT_EQ(rebuilt.players, game.witness().players) << "turn " << turn;
  }
}

TEST(TakeOver, MakesExactlyTheMoveStillOwedHoweverFarTheScreenLags) {
  std::set<Move> everOwed;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    // Each moment replays the game from its start, one step further than the last, until the
    // takeover would fall after turn 3.
    for (int moment = 0;; ++moment) {
      WatchedGame game(seed);
      for (int step = 0; step < moment; ++step) {
        game.deliver();
        // Reversing the queue on odd steps makes the seats' moves arrive in a different order.
        if (step % 2 == 1) std::ranges::reverse(game.onTheirWay);
        game.stepEngine();
      }
      if (game.progress().turn() > 3) break;
      game.loseMovesOf(game.guest);
      game.engine.removePlayer(game.guest);
      game.guest.reconnect();
      game.sit(game.creator, 4, PlayerType::AI);

      // A screen learns of the new seat at once, and plays the game data that came before it later.
      Replica lagging = game.creator.table().replica();
      lagging.progress.follow(received<PlayersInfo>(game.creator).back());
      std::set<Move> owed;
      const auto noteOwedMove = [&] {
        if (const auto move = lagging.progress.owedBy(Seat{4})) owed.insert(*move);
      };
      noteOwedMove();
      for (const sim::Device::Message& message : game.creator.inbox()) {
        if (const auto* data = std::get_if<GameData>(&message)) replicate(lagging, *data);
        // Noting after each message catches a move that seems owed only while the screen catches
        // up. Such a move would be a second entry in the set and fail the comparison.
        noteOwedMove();
      }
      const auto expected = game.progress().owedBy(Seat{4});
      ASSERT_EQ(owed, expected ? std::set{*expected} : std::set<Move>{})
          << "seed " << seed << ", moment " << moment;

      everOwed.merge(owed);
      game.playUntil(4, TurnStep::Bidding);
      ASSERT_EQ(game.progress().turn(), 4);
    }
  }
  // Proves that the moments tried covered each of the four kinds of move at least once.
  EXPECT_EQ(everOwed, (std::set{Move::Bid, Move::Pick, Move::Build, Move::PlacePirate}));
}

TEST(Rejoin, ReplacesAConnectionThatIsStillListedEvenTheOnlyOne) {
  TestGame game({.players_max = 2});
  game.sit(game.creator, 1);
  game.sit(game.creator, 2, PlayerType::AI);
  std::vector<GameClient*> replaced;
  const Subscription watch =
      game.engine.events().GameReplace.on([&](GameClient* old) { replaced.push_back(old); });

  EXPECT_EQ(game.engine.rejoinPlayer(game.guest, "a guess"), RejoinResult::Unknown);
  EXPECT_TRUE(game.guest.inbox().empty());
  // The creator was never removed, so the rejoin pushes out the old connection. Its id stops
  // working with that, as the last attempt shows.
  EXPECT_EQ(game.engine.rejoinPlayer(game.guest, game.creator.getId()), RejoinResult::Rejoined);
  EXPECT_THAT(replaced, testing::ElementsAre(&game.creator));
  EXPECT_FALSE(game.creator.isInGame());
  EXPECT_EQ(game.engine.rejoinPlayer(game.other, game.creator.getId()), RejoinResult::Unknown);

  game.playOn();
  EXPECT_TRUE(game.guest.table().result());
}

TEST(Rejoin, TurnsAwayAPlayerWhoseSeatWasTakenOver) {
  WatchedGame game(1);
  game.engine.removePlayer(game.guest);
  game.sit(game.creator, 4, PlayerType::AI);
  // The computer now holds seat 4, so the id is recognised but there is no seat to return to, and
  // nothing is sent.
  EXPECT_EQ(game.engine.rejoinPlayer(game.guest, game.guest.reconnect()), RejoinResult::SeatTaken);
  EXPECT_FALSE(game.guest.isInGame());
  EXPECT_TRUE(game.guest.inbox().empty());
}

TEST(Rejoin, BeforeTheStartGivesTheSeatsBackWithoutAState) {
  TestGame game({.players_max = 4});
  game.sit(game.creator, 1);
  game.sit(game.creator, 2, PlayerType::AI);
  game.sit(game.guest, 3);
  game.engine.removePlayer(game.creator);
  EXPECT_EQ(game.engine.rejoinPlayer(game.creator, game.creator.reconnect()), RejoinResult::Rejoined);
  EXPECT_TRUE(game.engine.holdsSeat(game.creator, Seat{2}));
  EXPECT_TRUE(received<GameState>(game.creator).empty());

  // The same absence that was harmless before the start costs the guest its seat once the game
  // starts without it.
  game.engine.removePlayer(game.guest);
  game.engine.startGame();
  EXPECT_EQ(game.engine.rejoinPlayer(game.guest, game.guest.reconnect()), RejoinResult::SeatTaken);
}

/// A server that sends no detail keeps its records its own way; these are its states for a turn 2.
class PlainState : public testing::Test {
 protected:
  static constexpr Seat kFirst{2};
  static constexpr Seat kSecond{5};

  int gold(Seat seat) const { return replica.players.at(seat).gold(); }

  Replica replica;
  GameState state{.start = {.turn = 2, .fptLoc = kFirst, .w = {{{2, 0, 0, 1}}}},
                  .banks = {.vpBank = 200},
                  .players = startRecords({2, 5})};
};

TEST_F(PlainState, OfTheBiddingPaysTheFirstPlayerOnce) {
  state.bids = {{kSecond, 2}};
  replicate(replica, state);
  // Applying the state twice must give 3 + 1 = 4 coins, not 5. Seat 5's bid of 2 is not yet
  // charged during the bidding.
  replicate(replica, state);
  EXPECT_EQ(gold(kFirst), 4);
  EXPECT_EQ(gold(kSecond), 3);
  EXPECT_EQ(replica.progress.owedBy(kFirst), Move::Bid);
  EXPECT_EQ(replica.progress.owedBy(kSecond), std::nullopt);
}

TEST_F(PlainState, OfThePicksYieldsThePickerAndKeepsThePicksSeen) {
  replicate(replica, NewTurn{state.start, state.banks, state.players});
  replicate(replica, WorkerSelected{kSecond, Kind::BUILDER});
  state.phase = TurnPhase::WorkerPick;
  state.bids = {{kFirst, 0}, {kSecond, 2}};
  // The state counts the picks but does not say who took what. Seat 5's builder is known only from
  // the message seen before, while its bid turns 3 coins into 1.
  state.start.w.picksMade = 1;
  replicate(replica, state);
  EXPECT_EQ(gold(kSecond), 1);
  EXPECT_EQ(replica.players.at(kSecond).idle[Kind::BUILDER], 1);
  EXPECT_EQ(replica.progress.owedBy(kFirst), Move::Pick);
}

TEST_F(PlainState, OfTheBuildPhaseLeavesASeatThatHasBuiltAlone) {
  state.phase = TurnPhase::Build;
  // Seat 2 has no bid listed, which means that it has built: its 3 coins stay as they are and it
  // owes nothing. Seat 5 pays its bid and still has to build.
  state.bids = {{kSecond, 2}};
  replicate(replica, state);
  EXPECT_EQ(gold(kFirst), 3);
  EXPECT_EQ(gold(kSecond), 1);
  EXPECT_EQ(replica.progress.owedBy(kFirst), std::nullopt);
  EXPECT_EQ(replica.progress.owedBy(kSecond), Move::Build);
}

TEST_F(PlainState, OfThePiratesPhaseCreditsTheTradeOnce) {
  state.phase = TurnPhase::PiratePlace;
  state.players[kFirst].idle[Kind::PIRATE] = 1;
  // These records already include the trade, so it is taken out again until the results arrive.
  // Seat 2 goes from 3 to 1 and back to 3; seat 5 goes from 3 to 0 and stays there, because its
  // ship was robbed.
  state.trade.tradeResults = {{kFirst, {{0, {kSecond, 0, 2}}}}, {kSecond, {{0, {kFirst, 0, 3}}}}};
  replicate(replica, state);
  EXPECT_EQ(replica.progress.owedBy(kFirst), Move::PlacePirate);
  replicate(replica, PiratePlaced{{kSecond, 0}});
  replicate(replica, PostTradeResults{});
  EXPECT_EQ(gold(kFirst), 3);
  EXPECT_EQ(gold(kSecond), 0);
}

}  // namespace
}  // namespace velmora::rules
