/*
 * Leads a device from the menu through the lobby into a game by tapping named nodes. `createGame`
 * and `joinGame` both go through `openLobby` and end in `enterGame`. Arrival is judged by the
 * navigator's state, not by the taps having been made.
 */
#include "harness/routes.h"

#include <fmt/core.h>

#include "app/scene_names.h"

namespace velmora::harness {
namespace {

void require(Device& device, const char* goal, const std::function<bool()>& reached) {
  if (device.driver.waitUntil(reached)) return;
  throw std::runtime_error(fmt::format("never reached {}; showing: {}", goal, device.driver.describe()));
}

void enterGame(Device& device, const char* button) {
  device.tapWhenReady(button);
  require(device, "the game", [&] { return device.core().navigator.currentGame() != nullptr; });
}

}  // namespace

void openLobby(Device& device, Mode mode, gs::GameStartAction action) {
  if (mode == Mode::Single) {
    device.tapWhenReady("singlePlayer");
  } else {
    device.tapWhenReady(mode == Mode::Local ? "localMultiPlayer" : "multiPlayer");
    device.tapWhenReady(action == gs::GameStartAction::CREATE ? "createNewGame" : "joinGame");
  }
  require(device, "the lobby", [&] { return device.scene() == scenes::lobbyScreenName; });
}

void createGame(Device& device, const GameSetUp& setUp) {
  openLobby(device, setUp.mode, gs::GameStartAction::CREATE);
  // Segments count from zero, so a game for 2 players taps `segment1`.
  device.tapWhenReady(fmt::format("playersNumber/segment{}", setUp.players - 1));
  // The tap flips the present setting, so it is made only when that differs from the wanted one;
  // otherwise it would switch the rules the wrong way.
  if (device.core().character.getCurrGameParams().extendedRules != setUp.extendedRules) {
    device.driver.tap("extendedRules");
    if (device.driver.sees("OKButtonText")) device.driver.tap("OKButtonText");
  }
  enterGame(device, "createNewGame");
}

void joinGame(Device& device, Mode mode) {
  openLobby(device, mode, gs::GameStartAction::JOIN);
  enterGame(device, "join");
}

}  // namespace velmora::harness
