/*
 * Exercises the computer player's decisions one at a time, from bids and picks to building,
 * loading ships and learning from voyages. A shared fixture holds the records of six seats, the
 * market outlook and the AI; tests set stock, tiles or the AI's memory directly and then run a
 * phase. The outlook is computed from the records when a turn starts, so changed stock shows in it
 * only after another start. The AI's memory outlives a phase, which several tests rely on.
 */
#include "fixtures.h"
#include "rules/ai/shipping.h"
#include "rules/ai/staffing.h"

namespace velmora::rules {
namespace {

using testing::ElementsAre;

/// A moderate computer player in seat 1 of six, in turn 5.
class ComputerPlayer : public testing::Test {
 protected:
  ComputerPlayer() {
    // Assigns through the reference, so this replaces the memory inside the AI itself.
    mind = Mind(kRules, Seat{1}, {.FGFocusTurnStart = 12});
    startTurn(5);
  }

  void startTurn(int turn) { outlook.newTurn(kRules, turn, players, Ring::of(players)); }
  void buildPhase() { ai.AutoBuildPhase(data, gameTiles(kRules, false), false); }
  void shipCargo() { ShipCargo(kRules, outlook, mind, data); }

  // Bids vary at random, so a hundred draws collect their range, sorted by the set. The offer's
  // second field counts the kinds on offer: {5, 2, 0, 0} gives 2.
  std::set<int> bids(WorkerCounts offered, int placesAfterFirstPlayer) {
    const auto kinds = static_cast<int>(std::ranges::count_if(offered, [](int count) { return count > 0; }));
    std::set<int> made;
    for (int i = 0; i < 100; ++i)
      made.insert(ai.GetWorkerBid(data, {offered, kinds}, placesAfterFirstPlayer));
    return made;
  }

  Stock leftOverGoods() {
    Stock goods;
    for (const Lot& lot : computeLeftOverGoods(kRules, outlook, mind, data)) goods[lot.id] = lot.amount;
    return goods;
  }

  /// Leaves only these tiles in the seat's supply.
  void supplyOnly(std::initializer_list<std::string_view> names) {
    data.supply = {};
    for (const std::string_view name : names) data.supplyOf(tileNamed(name)) = 1;
  }

  Records players = startRecords({1, 2, 3, 4, 5, 6});
  // Declaration order matters here: the records come before this reference, the outlook and random
  // source before the AI, and the AI before `mind`.
  PlayerData& data = players[Seat{1}];
  MarketOutlook outlook;
  Random random{1};
  playerAI ai{Seat{1}, kRules, outlook, random};
  Mind& mind = ai.mind();
};

TEST_F(ComputerPlayer, ExpectsLessWhereNearRivalsHoldTheGood) {
  data.stock[GP::CLOTH] = 6;
  startTurn(5);
  EXPECT_DOUBLE_EQ(outlook.expectedPrices[Seat{1}][GP::CLOTH], 2);
  EXPECT_DOUBLE_EQ(outlook.expectedPrices[Seat{6}][GP::CLOTH], 1.5);
  EXPECT_DOUBLE_EQ(outlook.expectedPrices[Seat{4}][GP::CLOTH], 1.75);
}

TEST_F(ComputerPlayer, BidsOnlyForAWorkerThatOthersMightTake) {
  const WorkerCounts offered{{5, 2, 0, 0}};
  data.gold() = 10;
  // The unmanned plantation creates the need for a farmer, and two are offered.
  build(data, "WoadPlantation", 0);
  EXPECT_THAT(bids(offered, 0), ElementsAre(0));
  EXPECT_THAT(bids(offered, 2), ElementsAre(1, 2));
  EXPECT_EQ(mind.biddedForType, Kind::FARMER);

  data.gold() = 21;
  EXPECT_THAT(bids(offered, 2), ElementsAre(1, 2, 3));
  data.gold() = 0;
  EXPECT_THAT(bids(offered, 2), ElementsAre(0));

  data.gold() = 10;
  build(data, "LargeDyeHouse", 0);
  EXPECT_THAT(bids(offered, 2), ElementsAre(0));
  EXPECT_EQ(ai.PickWorker(data, {offered, 2}), Kind::BUILDER);
}

TEST_F(ComputerPlayer, WantsAFarmerEarlyASeamanWhenGoodsPileUpAndThePirateWhenRich) {
  const WorkerOfferView offer{{{1, 1, 1, 0}}, 3};
  startTurn(3);
  EXPECT_EQ(ai.GetWorkerBid(data, offer, 1), 0);
  EXPECT_EQ(ai.PickWorker(data, offer), Kind::FARMER);

  mind.totalShippableRawProds = 4;
  EXPECT_EQ(ai.GetWorkerBid(data, offer, 1), 1);
  EXPECT_EQ(ai.PickWorker(data, offer), Kind::SEAMAN);

  const WorkerOfferView withPirate{{{3, 0, 0, 1}}, 2};
  data.gold() = 30;
  EXPECT_GT(ai.GetWorkerBid(data, withPirate, 0), 0);
  EXPECT_EQ(ai.PickWorker(data, withPirate), Kind::PIRATE);
  EXPECT_EQ(ai.PickWorker(data, {}), std::nullopt);
}

TEST_F(ComputerPlayer, WithNoNeedPicksTheHighestKindStillOffered) {
  struct Case {
    WorkerCounts offered;
    Kind picked;
  };
  for (const auto& [offered, picked] :
       {Case{{{1, 0, 0, 1}}, Kind::PIRATE}, Case{{{1, 1, 0, 0}}, Kind::FARMER},
        Case{{{1, 0, 1, 0}}, Kind::SEAMAN}, Case{{{1, 0, 0, 0}}, Kind::BUILDER}}) {
    SCOPED_TRACE(testing::PrintToString(offered));
    EXPECT_EQ(ai.PickWorker(data, {offered, 2}), picked);
  }
  build(data, "WoadPlantation", 0);
  EXPECT_EQ(ai.PickWorker(data, {{{1, 1, 0, 1}}, 3}), Kind::FARMER);
}

TEST_F(ComputerPlayer, SetsThePirateOnTheRichestRivalsBestShip) {
  data.stock[GP::VP] = 99;
  players[Seat{3}].stock[GP::VP] = 5;
  build(players[Seat{3}], "LargeShip");
  // A voyage lists its port, points and gold. Seat 2's ship earns more points, yet the pirate goes
  // to seat 3, the rival with more points in stock. The AI's own 99 must not count.
  const TradeResults trade{{{Seat{2}, {{0, {Seat{1}, 4, 0}}}}, {Seat{3}, {{1, {Seat{1}, 0, 1}}}}}};
  EXPECT_EQ(ai.PlacePirate(players, trade), (ShipRef{Seat{3}, 1}));
}

TEST_F(ComputerPlayer, BuysForItsIdleWorkerAndNeverOverACellInUse) {
  data.farms[1] = {.id = kSheepHerding.id, .workers = 1};
  data.idle[Kind::FARMER] = 1;
  buildPhase();
  EXPECT_EQ(data.farms[1].id, kSheepHerding.id);
  EXPECT_EQ(data.farms[2], (FacilitySlot{.id = tileNamed("WoadPlantation").id, .workers = 1}));
  EXPECT_EQ(data.payout, 1);

  data.gold() = 0;
  buildPhase();
  EXPECT_EQ(data.payout, 0);
}

TEST_F(ComputerPlayer, BuysAWorthlessTileOnlyWhenItIsTheOnlyOne) {
  data.gold() = 9;
  supplyOnly({"DeepHarbor", "Pier"});
  buildPhase();
  EXPECT_EQ(data.payout, 0);
  supplyOnly({"Pier"});
  buildPhase();
  EXPECT_EQ(data.town[0].id, tileNamed("Pier").id);
}

TEST_F(ComputerPlayer, SavesUpForAShipThatItsGoodsWillPayFor) {
  supplyOnly({"LargeShip"});
  // Three starting coins do not buy the ship, so the AI remembers it as the tile to wait for.
  mind.totalShippableRawProds = 2;
  buildPhase();
  EXPECT_EQ(mind.waitForFacility, tileNamed("LargeShip"));

  data.gold() = 5;
  data.supplyOf(kSheepHerding) = 5;
  buildPhase();
  EXPECT_EQ(data.ships[1].id, tileNamed("LargeShip").id);
  EXPECT_EQ(mind.waitForFacility, std::nullopt);
}

TEST_F(ComputerPlayer, MovesAWorkerUpOnlyWithinItsClassAndOnlyOnce) {
  build(data, "BackStrapLoom");
  build(data, "PowerLoom", 0);
  build(data, "TradeHouse");
  build(data, "Tavern", 0);
  reassignWorkers(kRules, mind, data);
  EXPECT_EQ(data.production[GP::CLOTH], 4);
  EXPECT_EQ(data.shipTradeBonus, 1);

  build(data, "WoadPlantation");
  build(data, "WalnutPlantation", 0);
  build(data, "IronMine", 0);
  reassignWorkers(kRules, mind, data);
  EXPECT_EQ(data.farms[1].workers, 0);
  EXPECT_EQ(data.farms[2].workers + data.farms[3].workers, 1);
}

TEST_F(ComputerPlayer, TurnsToFinishedGoodsWhenRichAndBackWhenPoor) {
  struct Step {
    int turn;
    int gold;
    bool focused;
  };
  supplyOnly({});
  // The focus carries over between steps, so their order matters. At first 18 coins switch it on,
  // it holds at 4, and 3 switch it off. Seven coins do not switch it on in turn 12, but do in turn
  // 13.
  for (const Step step : {Step{5, 17, false},
                          {6, 18, true},
                          {7, 4, true},
                          {8, 3, false},
                          {12, 7, false},
                          {13, 7, true},
                          {24, 0, true}}) {
    startTurn(step.turn);
    data.gold() = step.gold;
    buildPhase();
    EXPECT_EQ(mind.focusOnVP, step.focused) << "turn " << step.turn;
  }
}

TEST_F(ComputerPlayer, KeepsTheInputsOfItsProductionAtHome) {
  build(data, "WarpWeightedLoom", 2);
  build(data, "DyeHouse");
  data.stock = stockOf({{GP::WOOL, 4}, {GP::DYE1, 1}, {GP::CLOTH, 11}});
  // Two loom workers keep two of the four wool. With the focus on points, the dye stays home too,
  // and so do 8 of the 11 cloth.
  EXPECT_EQ(leftOverGoods(), stockOf({{GP::WOOL, 2}, {GP::DYE1, 1}, {GP::CLOTH, 11}}));
  mind.focusOnVP = true;
  EXPECT_EQ(leftOverGoods(), stockOf({{GP::WOOL, 2}, {GP::CLOTH, 3}}));
  data.stock[GP::CLOTH] = 31;
  EXPECT_EQ(leftOverGoods()[GP::CLOTH], 6);
}

TEST_F(ComputerPlayer, WithAnOligopolyFillsAShipWithOneGoodOrWaits) {
  build(data, "Oligopoly");
  build(data, "MediumShip");
  mind.remainingTurns = 1;
  data.stock = stockOf({{GP::FG3, 5}, {GP::FG2, 2}, {GP::WOOL, 1}, {GP::GOLD, 9}});
  shipCargo();
  EXPECT_EQ(data.ships[1].cargo, (Cargo{GP::FG3, GP::FG3, GP::FG3, GP::FG3}));
  EXPECT_EQ(data.ships[0].cargo, (Cargo{std::nullopt, GP::WOOL, GP::FG3}));
  EXPECT_EQ(data.stock, stockOf({{GP::FG2, 2}, {GP::GOLD, 9}}));
}

TEST_F(ComputerPlayer, SendsEachShipToTheBestPortThatItCanPayFor) {
  build(data, "LargeShip");
  build(data, "MediumShip");
  data.stock = stockOf({{GP::CLOTH, 12}, {GP::GOLD, 2}});
  // Rates are listed by seat, from 1. Travel costs a coin for each seat in between, so ports 5 and
  // 3 cost one coin each and neighbouring port 6 is free, which uses up the 2 coins. The ships
  // hold 5, 4 and 3 units, together the 12 cloth.
  mind.portSuccessRate = {{1, 0.1, 0.8, 1, 0.9, 0.2, 1, 1}};
  shipCargo();
  EXPECT_EQ(data.ships[1].target, Seat{5});
  EXPECT_EQ(data.ships[1].expectedValue, 10);
  EXPECT_EQ(data.ships[2].target, Seat{3});
  EXPECT_EQ(data.ships[0].target, Seat{6});
  EXPECT_EQ(data.stock, Stock{});
  EXPECT_EQ(mind.prevTurnShipCost, 2);
}

TEST_F(ComputerPlayer, UnloadsAShipThatCannotAffordAnyPort) {
  build(data, "LargeShip");
  build(data, "LargeShip");
  // Replacing the stock also removes the starting gold, so only free voyages to a neighbour
  // remain.
  data.stock = stockOf({{GP::WOOL, 9}});
  shipCargo();
  EXPECT_EQ(data.ships[0].target, std::nullopt);
  EXPECT_TRUE(isEmptyCargo(data.ships[0].cargo));
  EXPECT_EQ(data.stock[GP::WOOL], 3);
}

TEST_F(ComputerPlayer, LearnsFromVoyagesThatHadAnExpectedValue) {
  // Ports 2 and 3 keep rate 1 because their voyages carry no expected value. Port 4 brought 1
  // point and 2 gold against an expected 6, and drops to 0.625.
  ai.OnTradeResults({{{Seat{1}, {{0, {Seat{2}, 1, 1}}, {1, {Seat{3}, 1, 1, 0}}, {2, {Seat{4}, 1, 2, 6}}}},
                      {Seat{5}, {{0, {Seat{1}}}, {1, {Seat{2}}}}}}});
  EXPECT_EQ(mind.portSuccessRate, (SeatTable<double>{{1, 1, 1, 0.625, 1, 1, 1, 1}}));
  EXPECT_EQ(mind.portPotential, 1);
}

}  // namespace
}  // namespace velmora::rules
