/// The taps that lead from the menu to the lobby and into a game.
#pragma once

#include "harness/device.h"

namespace velmora::harness {

enum class Mode { Single, Local, Remote };

struct GameSetUp {
  Mode mode = Mode::Single;
  int players = 2;
  bool extendedRules = false;
};

// Each waits for the menu's buttons first, and throws when the way is blocked.

void openLobby(Device& device, Mode mode, gs::GameStartAction action);
/// Both end on the game's scene, before any seat is taken.
void createGame(Device& device, const GameSetUp& setUp);
void joinGame(Device& device, Mode mode);

}  // namespace velmora::harness
