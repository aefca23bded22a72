/*
 * Checks the calculations of the rules engine directly, with no game, devices or clock. A test
 * shapes player records with build(), sail() and plain assignments, hands them to an engine
 * function and compares the returned value. The fixture owns four start records and keeps
 * references to three of them, so a change made through a reference is seen by the calls that take
 * players. The production and pick order tests make their own input instead.
 */
#include "fixtures.h"
#include "rules/engine/limits.h"
#include "rules/engine/production.h"
#include "rules/engine/ranking.h"
#include "rules/engine/trade.h"
#include "rules/engine/worker_pool.h"
#include "rules/pick_order.h"

namespace velmora::rules {
namespace {

using testing::ElementsAre;

class Resolution : public testing::Test {
 protected:
  // Must stay above the references: members are initialised in order of declaration, and the three
  // below bind to entries of this map.
  Records players = startRecords({1, 2, 3, 4});
  PlayerData& one = players[Seat{1}];
  PlayerData& two = players[Seat{2}];
  PlayerData& three = players[Seat{3}];
};

TEST_F(Resolution, EveryFurtherShipLowersAGoodsPriceAtItsPort) {
  sail(one, 0, 4, {GP::FG5, GP::WOOL, GP::CLOTH});
  sail(two, 0, 4, {GP::FG5, GP::FG5, GP::WOOL});
  sail(three, 0, 4, {GP::FG5, GP::WOOL});
  sail(three, build(three, "MediumShip").cell, 1, {GP::FG5, GP::WOOL});

  // Three ships bring FG5 to seat 4, so its price drops from 5 to 3, while wool starts at 1 and
  // stops at 0. The price counts ships, not units: the pair of FG5 on one ship earns 2 * 3 = 6.
  // Cloth came on a single ship and keeps its 2 gold. The second ship of seat 3 is alone at seat 1
  // and gets the full 5 and 1.
  EXPECT_EQ(resolveTrade(kRules, players).tradeResults,
            (SeatMap<ShipResults>{{Seat{1}, {{0, {Seat{4}, 3, 2}}}},
                                  {Seat{2}, {{0, {Seat{4}, 6, 0}}}},
                                  {Seat{3}, {{0, {Seat{4}, 3, 0}}, {1, {Seat{1}, 5, 1}}}},
                                  {Seat{4}, {}}}));
}

TEST_F(Resolution, TradeBuildingsEarnVictoryPoints) {
  for (PlayerData* data : {&one, &two, &three}) build(*data, "Oligopoly");
  build(one, "TradeHouse");
  build(players[Seat{4}], "Pier");
  sail(one, 0, 2, {GP::FG2, GP::FG2, GP::FG2});
  sail(two, 0, 4, {GP::FG2, GP::FG3});
  sail(three, 0, 4, {GP::WOOL});

  const TradeResults trade = resolveTrade(kRules, players);
  // The three FG2 are worth 3 * 2; the other 4 points come from the two buildings of seat 1. Seat
  // 2 has an Oligopoly as well, but its mixed FG2 and FG3 earn no more than their own 2 + 3.
  EXPECT_EQ(trade.find({Seat{1}, 0})->vp, 1 + 3 + 3 * 2);
  EXPECT_EQ(trade.find({Seat{2}, 0})->vp, 2 + 3);
  EXPECT_EQ(trade.find({Seat{3}, 0})->vp, 0);
  // Two ships called at seat 4, whose Pier earns 2. A ship called at seat 2 as well, but without a
  // Pier that brings nothing.
  EXPECT_EQ(trade.portEarnedVP, (SeatMap<int>{{Seat{1}, 0}, {Seat{2}, 0}, {Seat{3}, 0}, {Seat{4}, 2}}));
}

TEST_F(Resolution, AShipNeedsItsSeamanItsCargoAndAPortInPlay) {
  // Each ship loaded here lacks one thing: the first has no worker, the second no goods, and the
  // third heads for seat 8, which has no record. The loop looks at the voyages because a seat
  // without any still has its entry in the results.
  sail(one, build(one, "MediumShip", 0).cell, 2, {GP::WOOL});
  sail(two, 0, 1, {});
  sail(three, 0, 8, {GP::WOOL});
  for (const auto& voyages : resolveTrade(kRules, players).tradeResults) EXPECT_TRUE(voyages.second.empty());
}

TEST_F(Resolution, StorageDropsTheCheapestGoodsOfATypeFirst) {
  one.stock =
      stockOf({{GP::GOLD, 9}, {GP::WOOL, 4}, {GP::DYE1, 2}, {GP::DYE3, 3}, {GP::FG2, 1}, {GP::FG5, 2}});
  one.storage[ProductType::DYE] = 3;
  // The limit holds per product type and is 1 unless raised. Three DYE3 fill the raised limit and
  // push out both DYE1, and one FG5 stays rather than the FG2. Gold needs no storage.
  EXPECT_EQ(storedStock(one), stockOf({{GP::GOLD, 9}, {GP::WOOL, 1}, {GP::DYE3, 3}, {GP::FG5, 1}}));
}

TEST_F(Resolution, SeamenLeaveFirstAndThePirateAlways) {
  one.idle = {{2, 1, 1, 1}};
  EXPECT_EQ(keptWorkers(one), (WorkerCounts{{1, 0, 0, 0}}));
  one.idleCap = 3;
  // Without the pirate four workers remain for three places, so one more has to go. With the start
  // limit of 1, above, the second kind also leaves before the first.
  EXPECT_EQ(keptWorkers(one), (WorkerCounts{{2, 1, 0, 0}}));
}

TEST(Production, FollowsCapacitiesBonusesAndInputs) {
  using enum GP;
  struct Case {
    const char* name;
    std::vector<std::string_view> tiles;
    Stock stock;
    Production expected;
  };
  // Expected values list the goods made, then the goods used up. One wool is made even where no
  // tile of the case yields any, so it turns up in the loom and dye cases too.
  const std::vector<Case> cases = {
      {"this turn's wool is no input", {"PowerLoom"}, {}, {stockOf({{WOOL, 1}}), {}}},
      {"inputs limit the amount",
       {"PowerLoom"},
       stockOf({{WOOL, 3}}),
       {stockOf({{CLOTH, 3}, {WOOL, 1}}), stockOf({{WOOL, 3}})}},
      {"single and multi bonuses",
       {"SheepHerding", "ShearingShed", "MachineShears"},
       {},
       {stockOf({{WOOL, 5}}), {}}},
      {"the bath adds a unit per dyer",
       {"DyeHouse", "MordantBath"},
       stockOf({{DYE1, 5}, {DYE2, 5}, {CLOTH, 5}}),
       {stockOf({{FG2, 3}, {WOOL, 1}}), stockOf({{DYE2, 3}, {CLOTH, 3}})}},
      {"the dearest goes first, and spends the bonus before the shared capacity",
       {"DyeHouse", "MordantBath"},
       stockOf({{DYE1, 5}, {DYE5, 1}, {CLOTH, 5}}),
       {stockOf({{FG5, 1}, {FG1, 2}, {WOOL, 1}}), stockOf({{DYE5, 1}, {DYE1, 2}, {CLOTH, 3}})}},
  };
  for (const Case& test : cases) {
    // A fresh record for each case keeps the tiles of one case out of the next. The stock is
    // replaced as a whole, start gold included.
    PlayerData data = startRecord(kRules, 2, Seat{1});
    for (const std::string_view tile : test.tiles) build(data, tile);
    data.stock = test.stock;
    EXPECT_EQ(produce(kRules, data), test.expected) << test.name;
  }
}

TEST_F(Resolution, TheRankingGoesByPointsThenGoldThenGoods) {
  one.stock = stockOf({{GP::VP, 30}, {GP::GOLD, 1}, {GP::WOOL, 4}});
  two.stock = stockOf({{GP::VP, 30}, {GP::GOLD, 1}, {GP::FG5, 1}});
  three.stock = stockOf({{GP::VP, 30}, {GP::GOLD, 2}});
  // Seat 3 leads the three-way tie on points with 2 gold. Seats 1 and 2 are level on gold too, and
  // goods decide by value, not number: one FG5 counts 5, four wool count 4.
  EXPECT_THAT(rankSeats(kRules, players),
              ElementsAre(RankingEntry{{}, Seat{3}, 30, 2, 0}, RankingEntry{{}, Seat{2}, 30, 1, 5},
                          RankingEntry{{}, Seat{1}, 30, 1, 4}, RankingEntry{{}, Seat{4}, 0, 3, 0}));
}

TEST_F(Resolution, TheDrawGrowsWithEmptyPlacesAndRoundsUp) {
  EXPECT_EQ(drawSize(kRules, players, 0.5), 2);
  build(one, "LargeDyeHouse", 0);
  build(two, "MediumShip", 0);
  three.idle[Kind::FARMER] = 5;
  EXPECT_EQ(drawSize(kRules, players, 0.5), 4);
}

TEST(PickOrder, TiesGoRoundTheRingFromTheFirstPlayer) {
  // The first number of an entry is the distance round the ring from the first player: 7 is at 0,
  // 2 at 1, 4 at 2. The highest bid leads, and the tie at 3 goes to seat 7, which is nearer.
  const auto order = orderBids(Ring(seats({2, 4, 7})), Seat{7}, {{Seat{2}, 3}, {Seat{4}, 5}, {Seat{7}, 3}});
  EXPECT_THAT(order, ElementsAre(BidEntry{2, Seat{4}, 5}, BidEntry{0, Seat{7}, 3}, BidEntry{1, Seat{2}, 3}));
  // Four picks are already made among three seats: 4 / 3 = 1 full round, and 4 % 3 = 1 points to
  // the second entry. Seat 7 is therefore second to pick in the second round.
  EXPECT_EQ(nextPicker(order, 4), (SelectWorker{Seat{7}, 2, 2}));
}

}  // namespace
}  // namespace velmora::rules
