/*
 * Plays the build phase through the screen: tests drag and tap named parts and then compare the
 * player's record and what is shown. They prepare `start`, and stage() begins the phase from it.
 * Later moves change own() and not `start`, so comparing the two shows whether a refused action
 * left a trace. Names on the screen count from 1 and the arrays from 0: "cell2_2" is farms[1] and
 * "ship2_1" is ships[0].
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "staged_turn.h"

namespace velmora::game {
namespace {

using rules::TurnStep;

class Building : public StagedTurn {
 protected:
  // Values have to be set here before stage() is called.
  rules::PlayerData& start = records[kOwn];
};

TEST_F(Building, AWorkerGoesOnlyWhereThereIsRoomForItsKind) {
  start.farms[1].id = rules::kSheepHerding.id;
  start.farms[2].id = rules::kSheepHerding.id;
  start.idle[Kind::FARMER] = 1;
  stage(TurnStep::Building);
  const Point inRow = driver.centreOf("idleWorker2");
  // The targets are farm cells that cannot take the farmer and cells of the town and ship rows. A
  // refused worker glides back to its place in the row.
  for (const char* refusing : {"cell2_1", "cell2_4", "cell1_2", "cell3_1"}) {
    drag("idleWorker2", refusing);
    EXPECT_TRUE(own() == start) << refusing;
    EXPECT_LT(pointDistance(driver.centreOf("idleWorker2"), inRow), 1) << refusing;
  }

  drag("idleWorker2", "cell2_2");
  EXPECT_EQ(own().production[GP::WOOL], 2);
  EXPECT_FALSE(driver.sees("card2/head2"));
  // Moves straight from one farm to the other, without a stop in the idle row.
  drag("worker2_2", "cell2_3");
  EXPECT_EQ(own().farms[2].workers, 1);
  drag("worker2_3", "idleRow");
  EXPECT_TRUE(own() == start);
  EXPECT_TRUE(driver.sees("card2/head2"));
}

TEST_F(Building, OneDragMovesOneUnitOfCargo) {
  start.stock[GP::WOOL] = 5;
  start.ships[1].id = 2;
  start.idle[Kind::SEAMAN] = 1;
  stage(TurnStep::Building);
  drag("goods8", "cell3_1");
  drag("goods9", "cell3_2");
  EXPECT_TRUE(own() == start) << "there is no cloth, and the second ship has no seaman";

  // Four drags, but the hold is full after three, so 5 - 3 = 2 units stay in stock.
  for (int unit = 0; unit < 4; ++unit) drag("goods9", "cell3_1");
  EXPECT_EQ(driver.textOf("playerCard/count9"), "2") << "a small ship takes three";
  EXPECT_TRUE(driver.sees("ship2_1/cargo3"));

  // The seaman has to come first, as the ship refused wool without one above.
  drag("idleWorker3", "cell3_2");
  drag("playerCard/cargo1_3", "cell3_2");
  EXPECT_EQ(own().ships[1].cargo[0], GP::WOOL);
  EXPECT_FALSE(driver.sees("ship2_1/cargo3"));

  const Point unit = driver.centreOf("playerCard/cargo1_1");
  // A drag of 15 units is too short to unload and the cargo slides back, so the point measured
  // before it still fits for the drag of 25, which does unload.
  driver.drag(unit, unit + Point{0, 15});
  driver.advance(1s);
  EXPECT_EQ(own().stock[GP::WOOL], 2);
  driver.drag(unit, unit + Point{0, 25});
  EXPECT_EQ(own().stock[GP::WOOL], 3);
}

TEST_F(Building, OneAffordableTileATurn) {
  stage(TurnStep::Building);
  tap("cell1_1");
  tap("buildPanel/MachineShears");
  EXPECT_TRUE(own() == start);
  tap("buildPanel/FullingMill");
  EXPECT_TRUE(driver.sees("playerCard/FullingMill"));
  EXPECT_EQ(own().gold(), start.gold() - 2);
  // The mill was this turn's one tile, so an empty farm cell no longer opens the panel.
  tap("cell2_2");
  EXPECT_FALSE(driver.sees("buildPanel"));
}

TEST_F(Building, AClosedPanelSellsNothingAndFurtherTapsDoNotProlongItsFade) {
  stage(TurnStep::Building);
  tap("cell1_1");
  // The driver's own taps are used here with explicit advances, so that the next taps land while
  // the panel is still fading. It must be gone 550 ms after the first tap, although the last one
  // came only 250 ms before.
  driver.tap("buildPanel/close");
  driver.tap("buildPanel/ShearingShed");
  driver.advance(300ms);
  driver.tap("buildPanel/close");
  driver.advance(250ms);
  EXPECT_TRUE(own() == start);
  EXPECT_FALSE(driver.sees("buildPanel"));
}

TEST_F(Building, TheBuildingCardSellsOnlyWhatThePlayerCanPayFor) {
  device.core().state.showBuildingHelp = true;
  stage(TurnStep::Building);
  tap("cell1_1");
  tap("buildPanel/WalnutExtractMill");
  EXPECT_TRUE(driver.sees("buildingCard/Needs: Walnut Grove"));
  tap("buildPanel/MachineShears");
  // The card may be opened for a tile that costs too much, but confirming it must change nothing.
  tap("buyOKText");
  EXPECT_TRUE(own() == start);
  tap("buildPanel/ShearingShed");
  tap("buyOKText");
  EXPECT_EQ(own().town[0].id, 1);

  // On a tile that is already built the card only informs, so it has no button to buy.
  tap("cell1_1");
  EXPECT_TRUE(driver.sees("buildingCard/Shearing Shed"));
  EXPECT_FALSE(driver.sees("buyOKText"));
}

TEST_F(Building, TheBuildingCardCountsTheShipsThatEachSeatOfThisGameMayBuild) {
  device.core().state.showBuildingHelp = true;
  stage(TurnStep::Building);
  tap("cell3_2");
  tap("buildPanel/MediumShip");
  EXPECT_TRUE(driver.sees("buildingCard/Supply: 2"));
}

TEST_F(Building, TheSubmitWantsATargetAndTheGoldToReachIt) {
  start.gold() = 0;
  start.ships[0].cargo[0] = GP::WOOL;
  stage(TurnStep::Building);
  tap("playerCard/close");
  const auto expectRefusal = [&](const char* title) {
    tap("submitBuildAction");
    EXPECT_TRUE(driver.sees(device.core().i10l.text(title)));
    tap("OKButtonText");
  };
  // The ship is dropped on the player's own card, which is no destination, so it still has no
  // target when the phase is submitted.
  drag("ship2_1/hull", "card2/picture");
  expectRefusal("noShipDestTitle");
  drag("ship2_1/hull", "card6/picture");
  expectRefusal("noFundsTitle");
  // The neighbour can be reached with no gold at all, so the same empty purse that failed for
  // "card6" is enough here.
  drag("ship2_1/hull", "card4/picture");
  tap("submitBuildAction");
  EXPECT_EQ(own().ships[0].target, kNeighbour);
  EXPECT_FALSE(match().owes(rules::Move::Build));
}

TEST_F(Building, TheSubmitPaysTheShippingEndsBuyingAndUnloadsShipsThatStayHome) {
  start.gold() = 3;
  start.ships[0].cargo[0] = GP::WOOL;
  start.ships[0].target = kFar;
  start.ships[1] = {.id = 2, .home = kOwn, .cargo = {GP::CLOTH}};
  stage(TurnStep::Building);
  tap("cell1_1");
  // The next tap follows at once, before the panel has faded, and must no longer buy.
  driver.tap("submitBuildAction");
  driver.tap("buildPanel/ShearingShed");
  driver.advance(1s);
  EXPECT_FALSE(driver.sees("buildPanel") || driver.sees("playerCard") || driver.sees("submitBuildAction"));
  EXPECT_FALSE(own().town[0].built());
  // Shipping to the far target took 1 of the 3 gold; a sale would have taken more.
  EXPECT_EQ(own().gold(), 2);
  // The second ship has cargo but no target, so its cloth goes back to the stock.
  EXPECT_EQ(driver.textOf("card2/count8"), "1");
  EXPECT_FALSE(driver.sees("ship2_2/cargo1"));

  // From here on taps and drags may not change anything, so the record right after the submit is
  // the measure.
  const rules::PlayerData submitted = own();
  drag("ship2_1/hull", "card4/picture");
  tap("card2/picture");
  drag("worker2_1", "idleRow");
  drag("goods8", "cell3_1");
  EXPECT_TRUE(own() == submitted);
}

TEST_F(Building, ARejoinTakesBackWhatWasNeverSubmitted) {
  start.gold() = 9;
  stage(TurnStep::Building);
  tap("cell3_2");
  tap("buildPanel/MediumShip");
  ASSERT_TRUE(driver.sees("ship2_2"));
  // Staging again stands for coming back into the same turn. The unsubmitted ship is gone, its
  // price is back, and the limit of one tile a turn starts afresh.
  stage(TurnStep::Building);
  EXPECT_FALSE(driver.sees("ship2_2") || driver.sees("playerCard/MediumShip"));
  EXPECT_EQ(driver.textOf("playerCard/count1"), "9");
  tap("cell3_2");
  EXPECT_TRUE(driver.sees("buildPanel"));
}

TEST_F(Building, EachHelpBoxOfTheFirstBuildPhaseLeadsToTheNext) {
  device.core().state.showHelp = true;
  start.idle[Kind::FARMER] = 1;
  // The help boxes tested here belong to the first turn, and the idle farmer gives the box about
  // workers something to point at.
  turn = 1;
  stage(TurnStep::Building);
  EXPECT_EQ(driver.textOf("helpBox/title"), "Time to build");
  EXPECT_FALSE(driver.sees("playerCard"));
  tap("helpBox/close");
  EXPECT_TRUE(driver.sees("playerCard"));
  driver.advance(1s);
  EXPECT_EQ(driver.textOf("helpBox/title"), "Your player card");

  const Point title = driver.centreOf("helpBox/title");
  driver.drag(title, title + Point{80, 0});
  // The box stays where the player dragged it, and the next one must open there as well.
  const Point placed = driver.find("helpBox").position();
  tap("helpBox/close");
  // The text may be wrapped between the two words, so the pattern allows line breaks there.
  EXPECT_THAT(driver.textOf("helpBox/text"), testing::ContainsRegex("Farmer.*\n*.*Land"));
  EXPECT_EQ(driver.find("helpBox").position(), placed);

  stage(TurnStep::Building);
  EXPECT_FALSE(driver.sees("helpBox")) << "each box is shown once";
  EXPECT_TRUE(driver.sees("playerCard"));
}

TEST_F(Building, TheBuildingCardIsNotJoinedByTheNextHelpBox) {
  device.core().state.showHelp = true;
  // Marks the first box as seen, so the phase opens with the second one already showing.
  device.core().state.helpMade = {"buildPhase"};
  start.idle[Kind::FARMER] = 1;
  turn = 1;
  stage(TurnStep::Building);
  ASSERT_TRUE(driver.sees("helpBox"));
  tap("cell2_1");
  EXPECT_TRUE(driver.sees("buildingCard"));
  EXPECT_FALSE(driver.sees("helpBox"));
}

TEST_F(Building, AShipSlipsFromTheFingerWhenThePhaseEnds) {
  stage(TurnStep::Building);
  tap("playerCard/close");
  const Point berth = driver.centreOf("ship2_1/hull");
  // Finger 1 keeps holding the ship while the tap on the submit button comes from another touch.
  // The ship must return to its berth and ignore the rest of the drag, including the release over
  // a valid target.
  driver.press(berth, 1);
  driver.moveTo(berth + Point{60, 0}, 1);
  tap("submitBuildAction");
  driver.moveTo(driver.centreOf("card4/picture"), 1);
  driver.advance(1s);
  EXPECT_LT(pointDistance(driver.centreOf("ship2_1/hull"), berth), 1);
  driver.release(driver.centreOf("card4/picture"), 1);
  EXPECT_EQ(own().ships[0].target, std::nullopt);
}

TEST_F(Building, TheLocalPlayersSpeechBubbleCoversNoneOfHerShips) {
  // Fills every berth with a different ship and two goods, so that each part checked below exists.
  for (std::size_t cell = 0; cell < rules::kShipCells; ++cell)
    start.ships[cell] = {.id = static_cast<int>(cell + 1), .home = kOwn, .cargo = {GP::WOOL, GP::CLOTH}};
  stage(TurnStep::Building);
  tap("playerCard/close");
  device.app().gs.events.GameMsg.emit({.text = "Who keeps sending wool to my harbor?", .locIndex = kOwn});
  driver.advance(100ms);
  const Rect bubble = driver.find("bubble").screenBounds();
  for (std::size_t cell = 1; cell <= rules::kShipCells; ++cell) {
    const std::string ship = fmt::format("ship2_{}", cell);
    for (const char* part : {"/hull", "/targetSign", "/cargo1", "/cargo2"}) {
      EXPECT_FALSE(bubble.overlaps(driver.find(ship + part).screenBounds())) << ship + part;
    }
  }
}

TEST_F(Building, AShipUnderASpeechBubbleCanStillBeGivenItsTarget) {
  stage(TurnStep::Building);
  tap("playerCard/close");
  device.app().gs.events.GameMsg.emit(
      {.text = "Who keeps sending wool to my harbour, and why always on a Tuesday?", .locIndex = kOwn});
  driver.advance(100ms);
  // Wherever the bubble shows, one that covers the ship is the case to try.
  const Point ship = driver.centreOf("ship2_1/hull");
  driver.find("bubble").at(ship);
  // If the bubble did not cover the ship, the drag would succeed without testing anything.
  ASSERT_TRUE(driver.find("bubble").screenBounds().contains(ship));
  drag("ship2_1/hull", "card4/picture");
  EXPECT_EQ(own().ships[0].target, kNeighbour);
}

TEST_F(Building, ThingsAtTheEdgesFollowAResize) {
  device.core().state.showHelp = true;
  device.core().state.helpMade = {"buildPhase"};
  stage(TurnStep::Building);
  // Resized after staging, so the parts have to move from where they were first laid out.
  device.stage.resize({1024, 768});
  const Rect safe = device.stage.metrics().safe;
  EXPECT_GE(driver.find("helpBox/close").screenBounds().left, safe.left);
  const Rect chat = driver.find("chat").screenBounds();
  EXPECT_NEAR(chat.left, safe.left, 1);
  EXPECT_LT(chat.right(), driver.find("card4/picture").screenBounds().left);
  EXPECT_LT(driver.find("chatToggle").screenBounds().right(), driver.find("home").screenBounds().left);
  EXPECT_TRUE(driver.sees("chat/Turn 2"));
  for (const char* name : {"playerCard/gold", "pirateHaul"}) {
    // The middle of 50 with a tolerance of 50 means a right edge from 100 units inside the usable
    // area up to its border, and not beyond.
    EXPECT_NEAR(driver.find(name).screenBounds().right(), safe.right() - 50, 50) << name;
  }
}

}  // namespace
}  // namespace velmora::game
