/*
 * Checks the rules for a single seat's record: how it starts, which way ships travel round the
 * table, and which build moves are allowed. The build tests start from one fresh record for six
 * seats and apply moves in sequence, so later expectations depend on earlier moves. Refused moves
 * return a false or empty result.
 */
#include "fixtures.h"

namespace velmora::rules {
namespace {

using testing::ElementsAre;

TEST(StartRecord, TakesTheStartShipFromTheSupplyButNotTheStartFarm) {
  const PlayerData two = startRecord(kRules, 2, Seat{5});
  EXPECT_EQ(two.ships[0], (FacilitySlot{.id = 1, .workers = 1, .home = Seat{5}}));
  EXPECT_EQ(two.supplyOf(tileNamed("SmallShip")), 0);
  EXPECT_EQ(two.supplyOf(tileNamed("MediumShip")), 1);
  EXPECT_EQ(two.supplyOf(kSheepHerding), 5);
  EXPECT_EQ(two.stock, stockOf({{GP::GOLD, 3}}));
  EXPECT_EQ(two.production, stockOf({{GP::WOOL, 1}}));

  const PlayerData seven = startRecord(kRules, 7, Seat{1});
  EXPECT_EQ(seven.ships[0].id, tileNamed("MediumShip").id);
  EXPECT_EQ(seven.supplyOf(tileNamed("MediumShip")), 1);
}

TEST(GameTiles, StorageExistsOnlyUnderTheExtendedRules) {
  EXPECT_EQ(gameTiles(kRules, false)[Kind::BUILDER].size(), 16U);
  EXPECT_EQ(gameTiles(kRules, true), kRules.tiles);
}

TEST(Ring, GoesTheShorterWayAndOnATieDoesNotPassItsEnd) {
  const Ring ring(seats({2, 3, 5, 8}));
  // Seats 2 and 8 are neighbours across the end of the ring, one step against three. Between 3 and
  // 8 both ways take two steps, and the path through 5 wins because it does not cross that end.
  EXPECT_THAT(ring.path(Seat{2}, Seat{8}), ElementsAre(Seat{2}, Seat{8}));
  EXPECT_THAT(ring.path(Seat{8}, Seat{2}), ElementsAre(Seat{8}, Seat{2}));
  EXPECT_THAT(ring.path(Seat{3}, Seat{8}), ElementsAre(Seat{3}, Seat{5}, Seat{8}));
  EXPECT_THAT(ring.path(Seat{8}, Seat{3}), ElementsAre(Seat{8}, Seat{5}, Seat{3}));
  EXPECT_EQ(ring.direction(Seat{2}, Seat{8}), -1);
  EXPECT_EQ(ring.placesAfter(Seat{5}, Seat{2}), 2);
  EXPECT_TRUE(ring.path(Seat{2}, Seat{4}).empty());
}

class BuildMoves : public testing::Test {
 protected:
  const Ring ring{seats({1, 2, 3, 4, 5, 6})};
  PlayerData data = startRecord(kRules, 6, Seat{1});
};

TEST_F(BuildMoves, OneAffordableTileATurnGoesIntoAnEmptyCell) {
  const PlayerData before = data;
  EXPECT_FALSE(buyTile(kRules, data, tileNamed("PowerLoom"), 0));
  // Cell 0 holds the start farm, and the next line tries the index just past the last cell.
  EXPECT_FALSE(buyTile(kRules, data, kSheepHerding, 0));
  EXPECT_FALSE(buyTile(kRules, data, kSheepHerding, kFarmCells));
  EXPECT_FALSE(buyTile(kRules, data, tileNamed("SmallShip"), 1));
  EXPECT_EQ(data, before);

  EXPECT_TRUE(buyTile(kRules, data, tileNamed("WeldPlantation"), 7));
  EXPECT_EQ(data.farms[7].id, 4);
  EXPECT_EQ(data.gold(), 1);
  EXPECT_EQ(data.payout, 2);
  EXPECT_EQ(data.supplyOf(tileNamed("WeldPlantation")), 1);

  // The remaining coin is enough, as the same purchase succeeds after the phase begins anew; it is
  // the second tile of the phase that is refused.
  EXPECT_FALSE(buyTile(kRules, data, kSheepHerding, 1));
  beginBuildPhase(data);
  EXPECT_TRUE(buyTile(kRules, data, kSheepHerding, 1));
}

TEST_F(BuildMoves, WorkersAddTheirEffectOrSetIt) {
  const CellRef loom = build(data, "WarpWeightedLoom", 2);
  const CellRef harbour = build(data, "DeepHarbor", 0);
  EXPECT_EQ(data.production[GP::CLOTH], 2);
  // No worker is idle, so the harbour can only be manned by moving one from the loom.
  EXPECT_FALSE(assignWorker(kRules, data, harbour));

  EXPECT_TRUE(moveWorker(kRules, data, loom, harbour));
  EXPECT_EQ(data.production[GP::CLOTH], 1);
  EXPECT_EQ(data.shipTravelCostBonus, 1);
  EXPECT_FALSE(moveWorker(kRules, data, loom, harbour));
  EXPECT_FALSE(moveWorker(kRules, data, {Kind::FARMER, 0}, loom));

  EXPECT_TRUE(unassignWorker(kRules, data, harbour));
  EXPECT_FALSE(unassignWorker(kRules, data, harbour));
  EXPECT_EQ(data.shipTravelCostBonus, 0);
  EXPECT_EQ(data.idle, (WorkerCounts{{1, 0, 0, 0}}));
}

TEST_F(BuildMoves, APairMakesWhatItsWeakerHalfDoes) {
  // Output is the smaller of the two manned sides: two mill workers and no plantation make 0, with
  // one plantation 1, with two 2.
  build(data, "WalnutExtractMill", 2);
  EXPECT_EQ(data.production[GP::DYE4], 0);
  const CellRef first = build(data, "WalnutPlantation");
  EXPECT_EQ(data.production[GP::DYE4], 1);
  build(data, "WalnutPlantation");
  EXPECT_EQ(data.production[GP::DYE4], 2);
  unassignWorker(kRules, data, first);
  EXPECT_EQ(data.production[GP::DYE4], 1);
}

TEST_F(BuildMoves, CargoMovesOneUnitAtATimeBetweenTheStockAndMannedShips) {
  data.stock[GP::WOOL] = 4;
  const CellRef large = build(data, "LargeShip", 0);
  EXPECT_FALSE(loadCargo(kRules, data, GP::WOOL, large.cell));
  EXPECT_FALSE(loadCargo(kRules, data, GP::CLOTH, 0));
  EXPECT_FALSE(loadCargo(kRules, data, GP::GOLD, 0));
  for (std::size_t slot = 0; slot < 3; ++slot)
    EXPECT_EQ(loadCargo(kRules, data, GP::WOOL, 0), (CargoRef{0, slot}));
  // One wool is still in stock, but the start ship's three slots are full.
  EXPECT_FALSE(loadCargo(kRules, data, GP::WOOL, 0));

  data.ships[large.cell].workers = 1;
  EXPECT_EQ(moveCargo(kRules, data, {0, 1}, large.cell), (CargoRef{large.cell, 0}));
  EXPECT_EQ(data.stock[GP::WOOL], 1);
  EXPECT_EQ(unloadCargo(data, {0, 1}), std::nullopt);
  EXPECT_EQ(unloadCargo(data, {0, 2}), GP::WOOL);
  EXPECT_EQ(data.stock[GP::WOOL], 2);
}

TEST_F(BuildMoves, TheSubmitChargesShipsThatSailAndUnloadsTheOthers) {
  // Three ships cover the cases: a loaded one without a target, a loaded one without a worker, and
  // a manned one without cargo. Only the first can cost anything.
  data.ships[0].cargo[0] = GP::WOOL;
  sail(data, build(data, "LargeShip", 0).cell, 4, {GP::CLOTH});
  sail(data, build(data, "LargeShip").cell, 4, {});
  EXPECT_FALSE(setTarget(ring, data, 0, Seat{1}));
  EXPECT_FALSE(setTarget(ring, data, 0, Seat{7}));
  EXPECT_EQ(finishBuildPhase(ring, data), SubmitResult::NoShipDestination);

  // Two seats lie between 1 and 4, so the voyage costs 2. One coin is too little until the harbour
  // lowers the cost to 1, which then leaves no gold in the stock.
  EXPECT_TRUE(setTarget(ring, data, 0, Seat{4}));
  data.gold() = 1;
  EXPECT_EQ(shippingCost(ring, data), 2);
  EXPECT_EQ(finishBuildPhase(ring, data), SubmitResult::NoFunds);

  build(data, "DeepHarbor");
  EXPECT_EQ(finishBuildPhase(ring, data), SubmitResult::Ready);
  EXPECT_EQ(data.stock, stockOf({{GP::CLOTH, 1}}));
  EXPECT_TRUE(canShip(data.ships[0]));
  EXPECT_TRUE(isEmptyCargo(data.ships[1].cargo));
}

}  // namespace
}  // namespace velmora::rules
