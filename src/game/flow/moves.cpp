/*
 * Marks the local move as made, sends it, and lets the computer seats move once the player owes
 * neither a bid nor a build.
 */
#include "game/flow/moves.h"

#include "gs/client/varkon_gs_client.h"

namespace velmora::game {

Moves::Moves(Match& match, gs::VarkonGSClient& client, Random random)
    : match_(match),
      client_(client),
      random_(random),
      computers_(match.rules, match.gameParams.extendedRules, random_) {}

void Moves::submit(const rules::TurnData& move) {
  // Must come first: playComputerSeats returns at once while the player's bid or build is still
  // owed.
  match_.replica.progress.markMade(*match_.curPlayerLocIndex);
  const bool computersFirst = std::holds_alternative<rules::BuildRecord>(move);
  if (computersFirst) playComputerSeats();
  client_.submitTurnData(move);
  if (!computersFirst) playComputerSeats();
}

void Moves::playComputerSeats() {
  if (match_.owes(rules::Move::Bid) || match_.owes(rules::Move::Build)) return;
  for (const rules::TurnData& move : computers_.makeMoves(match_.replica)) client_.submitTurnData(move);
}

}  // namespace velmora::game
