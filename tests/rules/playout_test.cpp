/*
 * Plays whole simulated games and checks them from the outside, through the messages that they
 * send. An auditor replays each message into its own replica and balances workers, goods, gold and
 * points against the banks. Further tests compare recorded message streams, then feed altered
 * messages, moves and rules to the devices and the engine, and expect the games to reach their end
 * regardless. Seeds are fixed, so a failure can be repeated.
 */
#include "fixtures.h"
#include "rules/codec/messages_json.h"
#include "rules/codec/rules_data_json.h"
#include "sim/simulation.h"

namespace velmora::rules {
namespace {

int workersOf(const PlayerData& data, Kind kind) {
  int workers = data.idle[kind];
  for (const FacilitySlot& slot : data.facilities(kind)) workers += slot.workers;
  return workers;
}

int unitsOf(const PlayerData& data, GP good) {
  int units = data.stock[good];
  for (const FacilitySlot& ship : data.ships) {
    // Cargo counts only on a ship that can sail, so units left on another ship would show up as
    // lost.
    if (canShip(ship)) units += static_cast<int>(std::ranges::count(ship.cargo, good));
  }
  return units;
}

/// Watches a game, and checks that no worker, good, coin or point comes from nowhere or vanishes.
class Audit {
 public:
  explicit Audit(int seatCount) : seatCount_(seatCount), tokens_(29 * seatCount) {}

  void follow(const GameData& message) {
    if (const auto* built = std::get_if<BuildResults>(&message)) {
      // Has to run before the message is replayed, while the replica still holds the records from
      // before the build phase.
      for (const auto& [seat, data] : built->players) checkBuildPhase(replica_.players.at(seat), data);
    }
    replicate(replica_, message);
    if (const auto* turn = std::get_if<NewTurn>(&message)) checkBanks(*turn);
    if (const auto* pirate = std::get_if<PiratePlaced>(&message)) {
      // The robbed ship's points leave the bank without reaching a seat, so they are added back
      // when the points are balanced.
      if (const ShipResult* haul = replica_.progress.trade().find(pirate->ship)) stolenVP_ += haul->vp;
    }
  }

 private:
  void checkBuildPhase(const PlayerData& before, const PlayerData& after) {
    for (const Kind kind : kWorkerKinds) EXPECT_EQ(workersOf(after, kind), workersOf(before, kind));
    for (const GP good : kGoods) EXPECT_EQ(unitsOf(after, good), before.stock[good]);

    int price = 0;
    for (const auto& tiles : kRules.tiles) {
      for (const Tile& tile : tiles)
        price += tile.cost * (before.supplyOf(tile.ref()) - after.supplyOf(tile.ref()));
    }
    EXPECT_EQ(after.payout, price);
    // What the seat spent beyond its tiles is travel. That gold does not return to the bank, so it
    // is summed up for the check at the next turn.
    const int travel = before.gold() - price - after.gold();
    EXPECT_GE(travel, 0);
    spentOnTravel_ += travel;
  }

  void checkBanks(const NewTurn& turn) {
    int gold = turn.banks.goldBank + spentOnTravel_;
    int vp = turn.banks.vpBank + stolenVP_;
    for (const auto& record : replica_.players) {
      gold += record.second.gold();
      vp += record.second.stock[GP::VP];
    }
    // The bank does not pay the first player of the first turn.
    EXPECT_EQ(gold, 35 * seatCount_ + kFirstPlayerGold);
    EXPECT_EQ(vp, 120 * seatCount_);

    // The pirate is not drawn from the tokens. With two seats there are 58, and an offer of five
    // workers that includes one pirate leaves 54.
    tokens_ -= turn.start.w.total() - turn.start.w.offered[Kind::PIRATE];
    EXPECT_EQ(turn.start.qwn, tokens_);
    // Turn 1 has no predecessor to compare with; after that the first player moves on by one place
    // a turn.
    if (turn.start.turn > 1) {
      EXPECT_EQ(replica_.progress.ring().placesAfter(firstPlayer_, turn.start.fptLoc), 1);
    }
    firstPlayer_ = turn.start.fptLoc;
  }

  int seatCount_;
  int tokens_;
  int spentOnTravel_ = 0;
  int stolenVP_ = 0;
  Seat firstPlayer_{1};
  Replica replica_;
};

TEST(Playout, EveryGameEndsInARankingWithEverythingAccountedFor) {
  Random random(1);
  for (int seatCount = 2; seatCount <= 8; ++seatCount) {
    for (int game = 0; game < 10; ++game) {
      const sim::Setup setup = sim::drawSetup(seatCount, game % 2 == 1, random);
      Audit audit(seatCount);
      const sim::Outcome outcome =
          sim::playGame(kRules, setup, {.out = [&](const GameData& data) { audit.follow(data); }});
      EXPECT_EQ(outcome.ranking.size(), setup.seats.size());
      ASSERT_FALSE(HasFailure()) << seatCount << " seats, game " << game;
    }
  }
}

std::vector<GameData> record(const sim::Setup& setup) {
  std::vector<GameData> messages;
  sim::playGame(kRules, setup, {.out = [&](const GameData& data) { messages.push_back(data); }});
  return messages;
}

TEST(Playout, TheSeedDecidesTheGame) {
  EXPECT_EQ(record({seats({1, 4, 6}), false, 5}), record({seats({1, 4, 6}), false, 5}));
  EXPECT_NE(record({seats({1, 4, 6}), false, 5}), record({seats({1, 4, 6}), false, 6}));
}

TEST(Playout, GoodsAreLostOnlyUnderTheExtendedRules) {
  for (const bool extended : {false, true}) {
    Replica replica;
    bool lostGoods = false;
    for (const GameData& message : record({seats({1, 4, 6}), extended, 5})) {
      const Records before = replica.players;
      replicate(replica, message);
      lostGoods |= std::holds_alternative<StorageResults>(message) && replica.players != before;
    }
    EXPECT_EQ(lostGoods, extended);
  }
}

/// Replaces a few of the numbers in a message by awkward ones.
Json tampered(Json message, Random& random) {
  constexpr std::array kAwkward{0, 1, 2, 3, 5, 8, 9, 24, -1, kMaxWorkers, kMaxCount, -kMaxCount};
  for (int changes = random.between(1, 4); changes > 0; --changes) {
    Json* value = &message;
    // Walks down a random path to a plain value or an empty container. Stopping at the empty one
    // keeps the random range from ending at -1.
    while (value->is_structured() && !value->empty()) {
      value = &*std::next(value->begin(), random.between(0, static_cast<int>(value->size()) - 1));
    }
    *value = kAwkward[random.next() % kAwkward.size()];
  }
  return message;
}

// These three fail by crashing: under the sanitizers, on any overflow or stray index.

TEST(Tampering, NoServerMessageBreaksADevice) {
  Random random(1);
  const std::vector<GameData> messages = record({seats({2, 5, 7}), true, 1});
  for (int round = 0; round < 6; ++round) {
    ComputerTable table(kRules, true, 1);
    for (const Seat seat : kSeats) table.play(seat);
    for (const GameData& message : messages) {
      // A message from another moment of the game may decode well and still not fit the current
      // step. The genuine message follows, and the table must reach a result all the same.
      const GameData& stray = messages[random.next() % messages.size()];
      for (const GameData* source : {&message, &stray}) {
        if (const auto data = decodeGameData(tampered(encodeGameData(*source), random))) table.receive(*data);
      }
      table.receive(message);
    }
    EXPECT_TRUE(table.result());
  }
}

TEST(Tampering, NoMoveBreaksTheEngineOrMakesItSendWhatDevicesRefuse) {
  Random random(1);
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    TestGame game({.players_max = 3, .extendedRules = seed % 2 == 0}, seed);
    game.creator.onSent = [](const GameData& data) { EXPECT_TRUE(decodeGameData(encodeGameData(data))); };
    game.sit(game.creator, 1);
    game.sit(game.creator, 2, PlayerType::AI);
    game.sit(game.creator, 3, PlayerType::AI);
    do {
      game.deliver();
      // In a do-while loop this jumps to the condition, so the engine still takes its step.
      if (game.onTheirWay.empty()) continue;
      TurnData& move = game.onTheirWay.front().second;
      Json message = encodeTurnData(move);
      message["turnData"] = tampered(message["turnData"], random);
      // The reference points into the queue, so this changes what the engine receives. A move that
      // no longer decodes keeps its old value, and picks go through as they are.
      if (!std::holds_alternative<Pick>(move)) move = decodeTurnData(message).value_or(move);
    } while (game.stepEngine());
    EXPECT_EQ(game.engine.getState(), GameStatus::Finished);
  }
}

TEST(Tampering, PushedRulesThatAreAcceptedCanBePlayed) {
  Random random(1);
  const Json table = encodeRulesData(kRules);
  int accepted = 0;
  for (int round = 0; round < 200; ++round) {
    // A fresh copy for each round keeps changes from piling up.
    RulesData rules = kRules;
    if (!mergeRulesData(rules, tampered(table, random))) continue;
    ++accepted;
    EXPECT_FALSE(sim::playGame(rules, sim::drawSetup(random.between(2, 8), true, random)).ranking.empty());
  }
  // Guards against a run in which each altered table was refused and nothing was played.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace velmora::rules
