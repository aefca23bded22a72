/// A game of four seats whose records and messages a test dictates.
#pragma once

#include <gtest/gtest.h>

#include "party.h"

namespace velmora::game {

class StagedTurn : public testing::Test {
 protected:
  static constexpr Seat kOwn{2};
  static constexpr Seat kNeighbour{4};
  static constexpr Seat kFar{6};

  explicit StagedTurn(Size window = platform::kDefaultWindowSize, std::string nickname = "Tester")
      : device(world.addDevice({.nickname = std::move(nickname), .window = window, .framePeriod = 20ms})) {
    startGame();
  }

  /// From the menu. The records are the game's first.
  void startGame() {
    harness::createGame(device, {.players = 4});
    for (const char* button : {"card2/pick", "card4/setAI", "card6/setAI", "card8/setAI"})
      device.tapWhenReady(button);
    driver.waitFor("bidRow");
    records = match().replica.players;
  }

  const Match& match() { return *matchOf(device); }
  const rules::PlayerData& own() { return *match().replica.find(kOwn); }
  void receive(const rules::GameData& message) { device.app().gs.events.GameData.emit(message); }

  /// Puts the screen at a step of `turn` with `records`, waiting for the local player.
  void stage(rules::TurnStep step, const rules::TradeResults& trade = {}) {
    rules::GameState state{.start = {.turn = turn, .fptLoc = kFar, .qwn = 50},
                           .banks = {.vpBank = 100, .pirateTargetVP = 48},
                           .players = records,
                           .trade = trade,
                           .detail = rules::TurnDetail{.step = step, .awaited = {kOwn}},
                           .vpBankShown = 100};
    // As the engine keeps them: the devices pay the first player, and the trade is paid ahead of them.
    if (step <= rules::TurnStep::Building) state.players[kFar].gold() -= rules::kFirstPlayerGold;
    if (rules::isTradePaidAhead(step)) state.sailedCargo = rules::payTradeAhead(state.players, trade);
    receive(state);
    driver.advance(3s);
  }

  void drag(std::string_view from, std::string_view to) {
    driver.drag(from, to);
    driver.advance(600ms);
  }

  void tap(std::string_view query) {
    driver.tap(query);
    driver.advance(600ms);
  }

  harness::World world;
  Device& device;
  driver::Driver& driver = device.driver;
  rules::Records records;
  int turn = 2;
};

}  // namespace velmora::game
