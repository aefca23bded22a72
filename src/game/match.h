/// The one state of a game on this device, around which the screen's modules are built.
#pragma once

#include <optional>

#include "base/signal.h"
#include "game/vocabulary.h"
#include "gs/game_params.h"
#include "rules/players_info.h"
#include "rules/replication.h"
#include "rules/rules_data.h"

namespace velmora::game {

/// What a drag has just done to the local player's record.
enum class BuildMove { WorkerAssigned, WorkerIdled, CargoLoaded, CargoUnloaded, TargetSet };

struct Match {
  Match(const rules::RulesData& itsRules, gs::GameParams& params)
      : rules(itsRules), gameParams(params), gameTiles(rules::gameTiles(itsRules, params.extendedRules)) {}

  bool isCreator() const { return gameParams.act == gs::GameStartAction::CREATE; }
  bool isOwn(Seat seat) const { return curPlayerLocIndex == seat; }
  bool isUnderWay() const { return gameStarted && !gameEnded; }
  const rules::TurnProgress& progress() const { return replica.progress; }
  /// Null without a seat, and before the first turn.
  rules::PlayerData* ownRecord() { return curPlayerLocIndex ? replica.find(*curPlayerLocIndex) : nullptr; }
  /// Whether the engine waits for this move from the local player.
  bool owes(rules::Move move) const {
    return curPlayerLocIndex && progress().owedBy(*curPlayerLocIndex) == move;
  }

  const rules::RulesData& rules;
  gs::GameParams& gameParams;
  /// The tiles that may be built in this game.
  rules::TileLists gameTiles;
  /// Who sits where. In a started game a player who has left stays here until the seat is taken over.
  rules::SeatMap<rules::Occupant> playersData;
  std::optional<Seat> curPlayerLocIndex;
  /// Changed only through the functions of the rules.
  rules::Replica replica;

  bool gameStarted = false;
  /// The final ranking has arrived, though the queue may not have reached it yet.
  bool resultReceived = false;
  bool gameEnded = false;
  /// From the start of the local player's build phase until the submit. The own record then exists.
  bool building = false;
  bool showingTradeResults = false;

  Signal<BuildMove> ownRecordChanged;
};

}  // namespace velmora::game
