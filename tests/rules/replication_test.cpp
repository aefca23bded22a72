/*
 * Feeds game messages to a Replica through replicate() and checks the records and the bank it ends
 * up with. Trade is credited in steps: TradeResults comes first, then PiratePlaced, then
 * creditShip and creditPier, which return what they credited. The fixture has already replicated
 * the first turn, so seats 1 and 2 hold their start records when a test begins.
 */
#include "fixtures.h"

namespace velmora::rules {
namespace {

constexpr Seat kOne{1};
constexpr Seat kTwo{2};

class Replication : public testing::Test {
 protected:
  Replication() { replicate(replica, NewTurn{{.turn = 1, .fptLoc = kTwo}, {}, startRecords({1, 2})}); }
  Replica replica;
};

TEST_F(Replication, TradeStepsSayWhatTheyCreditedAndLowerTheBank) {
  replica.topBar.vpBank = 100;
  replicate(replica, TradeResults{.tradeResults = {{kOne, {{0, {kTwo, 4, 3}}, {1, {kTwo, 9, 9}}}}},
                                  .portEarnedVP = {{kTwo, 2}}});
  replicate(replica, PiratePlaced{{kOne, 1}});
  // Crediting moves the amounts. The start record holds 3 gold, so ship 0 brings it to 6. Ship 1
  // was boarded and its 9 and 9 reach nobody, so the bank falls by 4 + 2 to 94.
  EXPECT_EQ(creditShip(replica, {kOne, 0}), (Credit{.vp = 4, .gold = 3}));
  EXPECT_EQ(creditShip(replica, {kOne, 1}), (Credit{.stolen = true}));
  EXPECT_EQ(creditPier(replica, kOne), Credit{});
  EXPECT_EQ(creditPier(replica, kTwo), (Credit{.vp = 2}));
  EXPECT_EQ(replica.players[kOne].stock, stockOf({{GP::GOLD, 6}, {GP::VP, 4}}));
  EXPECT_EQ(replica.topBar.vpBank, 94);
}

TEST_F(Replication, CutsOnlyLowerAndNeverTouchGold) {
  PlayerData& data = replica.players[kOne];
  data.stock[GP::WOOL] = 3;
  data.idle = {{2, 0, 0, 1}};
  // The result is what was removed, 3 - 1 = 2 wool. A target above the present count raises
  // nothing, so cloth stays at 0, and gold keeps its 3 although the target leaves it out.
  EXPECT_EQ(cutStock(replica, kOne, stockOf({{GP::WOOL, 1}, {GP::CLOTH, 5}})), stockOf({{GP::WOOL, 2}}));
  EXPECT_EQ(cutIdleWorkers(replica, kOne, {{1, 4, 0, 0}}), (WorkerCounts{{1, 0, 0, 1}}));
  EXPECT_EQ(data.stock, stockOf({{GP::GOLD, 3}, {GP::WOOL, 1}}));
  EXPECT_EQ(data.idle, (WorkerCounts{{1, 0, 0, 0}}));
}

TEST_F(Replication, CountsStopAtTheirLimitAndStrangersGetNoRecord) {
  const Production flood{.made = stockOf({{GP::WOOL, kMaxCount}})};
  // The second round would already exceed kMaxCount. Seat 8 has no record, and neither this flood
  // nor the BuildResults below may create one.
  for (int i = 0; i < 3000; ++i) replicate(replica, ProduceResults{{{kOne, flood}, {Seat{8}, flood}}});
  replicate(replica, BuildResults{.players = startRecords({7, 8})});
  EXPECT_EQ(replica.players[kOne].stock[GP::WOOL], kMaxCount);
  EXPECT_EQ(Ring::of(replica.players), Ring(seats({1, 2})));
}

}  // namespace
}  // namespace velmora::rules
