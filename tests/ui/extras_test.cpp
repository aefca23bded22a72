/*
 * Plays through the drop menu, turn header, clock, item pages and consume effect, advancing the
 * driver past their animations before reading the result. The Extras fixture adds a choose
 * callback to Toolkit that records chosen indices in order, so a choice reported twice shows up as
 * an extra entry.
 */
#include <gmock/gmock.h>

#include "toolkit.h"
#include "ui/extras/clock.h"
#include "ui/extras/consume_effect.h"
#include "ui/extras/expanding_drop_menu.h"
#include "ui/extras/header.h"
#include "ui/extras/item_select_view.h"

namespace velmora::ui {
namespace {

using testing::ElementsAre;

class Extras : public Toolkit {
 protected:
  std::vector<int> chosen;
  std::function<void(int)> choose = [this](int index) { chosen.push_back(index); };
};

TEST_F(Extras, DropMenuReportsOneChoiceAndShowsIt) {
  const Node menu = newExpandingDropMenu(core, view, {{"Wool", "Woad", "Weld"}, 2, choose}).at(kElsewhere);
  // The second item is selected, so "Woad" is the text on the closed menu, and tapping it opens
  // the list.
  driver.tap("Woad");
  driver.advance(600ms);
  driver.tap("item3");
  // This tap comes before the list has had time to close; it must not count as a second choice.
  driver.tap("item1");
  driver.advance(600ms);
  EXPECT_THAT(chosen, ElementsAre(3));
  EXPECT_EQ(stage.dialogLayer().childCount(), 0);

  driver.tap("Weld");
  EXPECT_EQ(stage.dialogLayer().childCount(), 1);
  // The open list sits in the dialog layer, apart from the menu, so removing the menu has to
  // remove the list too.
  menu.remove();
  EXPECT_EQ(stage.dialogLayer().childCount(), 0);
}

TEST_F(Extras, HeaderDropsIntoTheCornerAndCounts) {
  Header header(core, scene);
  header.Show(true);
  header.addToCount(1233);
  // Without an argument the count rises by one: 1233 + 1 gives the 1,234 looked for below.
  header.addToCount();
  driver.advance(1s);
  const Node label = driver.find("Turn 1,234");
  EXPECT_NEAR(label.screenBounds().left, stage.metrics().safe.left + 8, 0.01);
  EXPECT_NEAR(label.screenBounds().top, stage.metrics().safe.top + 8, 0.01);
  EXPECT_EQ(label.scaleX(), 1);

  header.onBegin();
  EXPECT_EQ(header.CurrentCount(), 0);
  EXPECT_EQ(driver.textOf("header"), "0");
}

TEST_F(Extras, ClockCarriesSecondsIntoMinutes) {
  // 119 seconds is 1 minute 59, so one update must roll the seconds over to 02:00.
  Clock clock(core, view, 119, kCentre, 24);
  const auto shown = [&] { return driver.textOf("minutes") + ":" + driver.textOf("seconds"); };
  EXPECT_EQ(shown(), "01:59");
  clock.updateTime();
  EXPECT_EQ(shown(), "02:00");
}

TEST_F(Extras, ItemSelectionTurnsPagesAndSelectsOnce) {
  // Thirteen items need a second page. Dropping one at the end leaves twelve, which fit on one
  // page, and the dots disappear.
  ItemSelectOptions options{.items = {13, {"icon.png"}}, .onSelect = choose};
  options.items.back().onErase = count;
  const Pager pager = newItemSelectView(core, view, options);
  driver.advance(600ms);
  EXPECT_TRUE(pager.dots().showing());
  driver.drag("item3", "item1");
  driver.advance(600ms);
  driver.tap("item13/erase");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(chosen.empty());

  driver.tap("item13");
  driver.tap("item13");
  EXPECT_THAT(chosen, ElementsAre(13));

  options.items.pop_back();
  EXPECT_FALSE(newItemSelectView(core, view, options).dots().showing());
}

TEST_F(Extras, ConsumedThingFloatsAwayAndGoesOnlyDuringAGame) {
  for (const bool running : {true, false}) {
    core.state.runMode = running;
    const Node thing = view.rect({10, 10}).at(kCentre);
    consumeEffect(core, thing);
    driver.advance(1s);
    EXPECT_LT(pointDistance(thing.toScreen(), kCentre + Point{50, -150}), 4);
    driver.advance(600ms);
    // The thing must be gone if a game is running and still alive if not, hence alive must differ
    // from running.
    EXPECT_NE(thing.alive(), running);
  }
}

}  // namespace
}  // namespace velmora::ui
