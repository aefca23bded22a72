#include <fmt/core.h>

#include "harness/routes.h"
#include "harness/touch_player.h"
#include "rules/replication.h"
#include "shots/studio.h"

namespace velmora::shots {
namespace {

using harness::Device;
using harness::Mode;
using harness::TouchPlayer;
using rules::Seat;

void playUntil(TouchPlayer& player, const std::function<bool()>& done) {
  if (harness::playUntil({&player}, done)) return;
  throw std::runtime_error(fmt::format("the game is stuck at: {}", player.device().driver.describe()));
}

void playUntilSeen(TouchPlayer& player, const char* query) {
  playUntil(player, [&] { return player.device().driver.sees(query); });
}

/// A new player's first turns, with every help box that comes up.
void shootFirstTurns(const Studio& studio) {
  harness::World world;
  Device& device = world.addDevice(studio.dressed({.help = true}));
  harness::createGame(device, {.players = 5});
  studio.shoot(device, "game-seating");
  for (const char* button : {"card5/pick", "card1/setAI", "card3/setAI", "card7/setAI"})
    device.tapWhenReady(button);
  studio.shoot(device, "game-start-button");
  device.driver.tap("start");

  TouchPlayer player(device);
  const auto& helpMade = device.core().state.helpMade;
  auto shot = helpMade;
  bool cardShot = false;
  const auto cardIsNew = [&] { return !cardShot && device.driver.sees("buildingCard"); };
  while (harness::matchOf(device)->progress().turn() < 4) {
    playUntil(player, [&] {
      return helpMade != shot || cardIsNew() || harness::matchOf(device)->progress().turn() == 4;
    });
    for (const std::string& key : decltype(shot)(helpMade)) {
      if (shot.insert(key).second) studio.shoot(device, "game-help-" + key, 1s);
    }
    if (!cardIsNew()) continue;
    studio.shoot(device, "game-building-card");
    cardShot = true;
  }
}

/// The start button of a game that had three players, one of whom left before the start.
void shootStartButtonAfterALeave(const Studio& studio) {
  harness::World world;
  Device& host = world.addDevice(studio.dressed({.nickname = "Dido"}));
  Device& stays = world.addDevice(studio.dressed({.nickname = "Hanno"}));
  Device& leaves = world.addDevice(studio.dressed({.nickname = "Mago"}));
  harness::createGame(host, {.mode = Mode::Local, .players = 5});
  harness::joinGame(stays, Mode::Local);
  harness::joinGame(leaves, Mode::Local);
  host.tapWhenReady("card5/pick");
  stays.tapWhenReady("card2/pick");
  leaves.tapWhenReady("card7/pick");
  world.loop.advance(1s);
  leaves.driver.tap("home");
  world.loop.advance(2s);
  studio.shoot(host, "game-start-button-after-a-leave");
}

void shootLateBuildPhase(const Studio& studio, Device& device) {
  studio.shoot(device, "game-player-card", 1500ms);
  device.driver.tap("playerCard/cell3_3");
  studio.shoot(device, "game-build-panel-ships");
  device.driver.tap("buildPanel/close");
  device.driver.advance(1s);
  device.driver.tap("playerCard/cell1_12");
  studio.shoot(device, "game-build-panel-town");
  device.driver.tap("buildPanel/close");
  device.driver.tap("playerCard/gold");
  studio.shoot(device, "game-price-list");
  device.driver.tap("tradeTable/close");
  device.driver.tap("card4/picture");
  studio.shoot(device, "game-rival-card");
  device.driver.tap("playerCard/close");
  device.enter("chatInput", "Who keeps sending wool to my harbor?");
  studio.shoot(device, "game-bubble");
}

void shootWholeGame(const Studio& studio) {
  harness::World world;
  Device& device = world.addDevice(studio.dressed({.framePeriod = 100ms}));
  harness::createGame(device, {.players = 8});
  TouchPlayer player(device, {.seat = Seat{2}});
  const game::Match& match = *harness::matchOf(device);

  playUntil(player, [&] { return match.progress().turn() == 12 && device.driver.sees("bidRow"); });
  studio.shoot(device, "game-bid");
  playUntilSeen(player, "pickHint");
  studio.shoot(device, "game-pick");
  playUntil(player, [&] { return match.building; });
  shootLateBuildPhase(studio, device);
  playUntilSeen(player, "pirateToken");
  studio.shoot(device, "game-pirate");
  playUntilSeen(player, "pirate");
  studio.shoot(device, "game-pirate-aboard", 500ms);
  playUntilSeen(player, "coin");
  studio.shoot(device, "game-trade", 350ms);
  playUntilSeen(player, "resultsView");
  studio.shoot(device, "game-results");
  device.tapWhenReady("resultsView/facebook");
  studio.shoot(device, "game-results-share-failed", 600ms);
}

void shootRefusals(const Studio& studio) {
  harness::World world;
  Device& device = world.addDevice(studio.dressed());
  harness::createGame(device, {.players = 8});
  TouchPlayer player(device, {.seat = Seat{2}});
  playUntil(player,
            [&] { return harness::matchOf(device)->building && device.driver.sees("ship2_1/cargo1"); });
  device.tapWhenReady("playerCard/close");
  device.tapWhenReady("submitBuildAction");
  studio.shoot(device, "game-no-destination");
  device.driver.tap("OKButtonText");
  // The far side of the ring costs more than a merchant has left this early.
  device.driver.drag("ship2_1/hull", "card6/picture");
  device.tapWhenReady("submitBuildAction");
  studio.shoot(device, "game-no-funds");
  device.driver.tap("OKButtonText");
  device.driver.back();
  studio.shoot(device, "game-quit");
}

void shootLeaving(const Studio& studio) {
  harness::World world;
  Device& host = world.addDevice(studio.dressed());
  Device& guest = world.addDevice({.nickname = "Dido"});
  harness::createGame(host, {.mode = Mode::Local});
  harness::joinGame(guest, Mode::Local);
  host.tapWhenReady("card4/pick");
  guest.tapWhenReady("card1/pick");
  guest.driver.waitFor("bidRow");
  guest.kill();
  host.driver.waitFor("setAI");
  studio.shoot(host, "game-take-over");
  host.driver.tap("home");
  studio.shoot(host, "game-leave");
}

/// Late in a long game of eight: three- and four-digit victory points, purses full and empty, crowded
/// idle workers, every ship afloat with a target, and a voyage into port with the pirate aboard. The own seat
/// bears the longest nickname the game accepts.
void shootLateGame(const Studio& studio) {
  harness::World world;
  Device& device = world.addDevice(studio.dressed({.nickname = "Konstantinopolis", .framePeriod = 20ms}));
  harness::createGame(device, {.players = 8});
  device.tapWhenReady("card2/pick");
  for (const char* button : {"card1/setAI", "card3/setAI", "card4/setAI", "card5/setAI", "card6/setAI",
                             "card7/setAI", "card8/setAI"})
    device.tapWhenReady(button);
  device.driver.waitFor("bidRow");
  const game::Match& match = *harness::matchOf(device);
  rules::Records records = match.replica.players;

  struct Late {
    int vp;
    int gold;
    rules::WorkerCounts idle;
  };
  const std::array<Late, 8> late{{{157, 999, {{12, 10, 11, 99}}},
                                  {122, 57, {{2, 1, 2, 1}}},
                                  {1234, -99, {{0, 10, 0, 88}}},
                                  {-5, 1234, {{3, 2, 4, 1}}},
                                  {999, 3, {{1, 1, 1, 1}}},
                                  {88, 104, {{12, 3, 2, 1}}},
                                  {1008, 0, {{1, 99, 1, 99}}},
                                  {-12, 22, {{2, 0, 0, 3}}}}};
  for (auto& [seat, record] : records) {
    const Late& state = late[static_cast<std::size_t>(number(seat) - 1)];
    record.stock[rules::GP::VP] = state.vp;
    record.gold() = state.gold;
    record.idle = state.idle;
    for (rules::GP good : {rules::GP::WOOL, rules::GP::CLOTH, rules::GP::DYE2, rules::GP::FG4})
      record.stock[good] = 7 + number(seat);
    for (std::size_t cell = 0; cell < record.ships.size(); ++cell) {
      record.ships[cell] = record.ships.front();
      record.ships[cell].target =
          Seat{static_cast<std::uint8_t>((number(seat) + static_cast<int>(cell)) % 8 + 1)};
      record.ships[cell].cargo = {rules::GP::WOOL, rules::GP::FG2};
    }
  }
  // Athens sails into Byzantium with the pirate aboard.
  records[Seat{5}].ships[0].target = Seat{6};
  rules::TradeResults trade;
  trade.tradeResults[Seat{5}][0] = {.target = Seat{6}, .vp = 2, .gold = 3};
  const auto stage = [&](rules::TurnStep step) {
    rules::GameState state{.start = {.turn = 28, .fptLoc = Seat{6}, .qwn = 50},
                           .banks = {.vpBank = 100, .pirateTargetVP = 48},
                           .players = records,
                           .trade = step >= rules::TurnStep::Traded ? trade : rules::TradeResults{},
                           .detail = rules::TurnDetail{.step = step, .awaited = {Seat{2}}},
                           .vpBankShown = 100};
    if (step <= rules::TurnStep::Building) state.players[Seat{6}].gold() -= rules::kFirstPlayerGold;
    if (rules::isTradePaidAhead(step)) state.sailedCargo = rules::payTradeAhead(state.players, trade);
    device.app().gs.events.GameData.emit(state);
    device.driver.advance(3s);
  };
  stage(rules::TurnStep::Bidding);
  studio.shoot(device, "late-board");
  stage(rules::TurnStep::Traded);
  device.app().gs.events.GameData.emit(rules::PiratePlaced{{Seat{5}, 0}});
  studio.shoot(device, "late-pirate-aboard");
  device.app().gs.events.GameData.emit(rules::PostTradeResults{{5, 48}});
  if (!device.driver.waitFor("coin")) throw std::runtime_error("the ship to Byzantium never docked");
  studio.shoot(device, "late-docked", 100ms);
}

}  // namespace

void shootLate(const Studio& studio) {
  shootLateGame(studio);
}

void shootGame(const Studio& studio) {
  shootFirstTurns(studio);
  shootStartButtonAfterALeave(studio);
  shootWholeGame(studio);
  shootRefusals(studio);
  shootLeaving(studio);
}

}  // namespace velmora::shots
