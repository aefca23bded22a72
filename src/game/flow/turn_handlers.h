/// Hands each game-data message to the phase that plays it, and opens a turn: a new one, or one rejoined.
#pragma once

#include "game/flow/build_phase.h"
#include "game/flow/game_end.h"
#include "game/flow/hiring.h"
#include "game/flow/pirate_phase.h"
#include "game/flow/trade_sequence.h"

namespace velmora::game {

class TurnHandlers {
 public:
  TurnHandlers(Table& table, const SeaRoutes& routes, BuildPhase& building, GameEnd& gameEnd);

  void play(const rules::GameData& message);

 private:
  using Step = GameEventQueue::Step;
  enum class TokenGold { Due, AlreadyPaid };

  void endPastPhases();
  void on(const rules::NewTurn& message);
  void on(const rules::GameState& state);
  void on(const rules::PhaseStarted& message);
  void on(const rules::BuildResults& message);
  void announceTurn();
  void announcePhase(rules::TurnPhase phase);
  Step passFirstPlayerToken(TokenGold gold);
  Step resumePhase();

  Table& table_;
  Match& match_;
  Hiring hiring_;
  BuildPhase& building_;
  PiratePhase pirate_;
  TradeSequence trade_;
  GameEnd& gameEnd_;
};

}  // namespace velmora::game
