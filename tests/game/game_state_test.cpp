#include <gmock/gmock.h>

#include "party.h"
#include "rules/rules_data.h"

namespace velmora::game {
namespace {

TEST(GameState, ARecordOfASeatThatNobodyHoldsDrawsNoShip) {
  harness::World world;
  Device& device = world.addDevice({.framePeriod = 20ms});
  gs::ClientEvents& events = device.app().gs.events;
  // Played once the game screen has started, before the first turn, while the device has no records yet:
  // as the state of a rejoin is.
  Timer afterTheStart;
  const Subscription onStart = events.GameStart.on([&](const gs::msg::GameStart&) {
    afterTheStart = device.core().loop.after(0ms, [&events] {
      const rules::RulesData rules = rules::consts_nevix();
      rules::GameState state{.start = {.turn = 1, .fptLoc = Seat{2}}};
      for (const Seat seat : {Seat{2}, Seat{3}, Seat{4}}) state.players[seat] = startRecord(rules, 3, seat);
      events.GameData.emit(state);
    });
  });
  harness::createGame(device, {.players = 2});
  for (const char* button : {"card2/pick", "card4/setAI"}) device.tapWhenReady(button);
  device.driver.waitFor("bidRow");
  EXPECT_TRUE(device.driver.sees("ship4_1"));
  EXPECT_FALSE(device.driver.sees("ship3_1"));
}

}  // namespace
}  // namespace velmora::game
