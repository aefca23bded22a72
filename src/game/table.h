/// What the phases of a turn all work with: the game's state, its views, and the way to send a move.
#pragma once

#include "game/board/sea_routes.h"
#include "game/flow/game_event_queue.h"
#include "game/flow/game_log.h"
#include "game/flow/moves.h"
#include "game/match.h"
#include "game/panels/game_help.h"
#include "game/panels/hud.h"
#include "game/seat_views.h"

namespace velmora::app {
struct Core;
}

namespace velmora::game {

struct Table {
  Table(app::Core& core, platform::Scene& scene, gs::VarkonGSClient& client);

  void showTopBar() { hud.show(match.replica.topBar); }

  Match match;
  Display display;
  SeaRoutes routes;
  Hud hud;
  SeatViews seats;
  GameLog log;
  GameHelp help;
  Moves moves;
  GameEventQueue queue;
};

}  // namespace velmora::game
