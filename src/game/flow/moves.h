/// Sends the moves of this device: the local player's, and those of the computer seats that it plays.
#pragma once

#include "base/random.h"
#include "game/match.h"
#include "rules/ai/computer_players.h"
#include "rules/turn_data.h"

namespace velmora::gs {
class VarkonGSClient;
}

namespace velmora::game {

class Moves {
 public:
  Moves(Match& match, gs::VarkonGSClient& client, Random random);

  /// The local player's move. The computer seats bid and build along with the player.
  void submit(const rules::TurnData& move);
  /// Makes exactly the moves that the computer seats still owe, so it may be called at any moment.
  void playComputerSeats();

  rules::ComputerPlayers& computers() { return computers_; }

 private:
  Match& match_;
  gs::VarkonGSClient& client_;
  Random random_;
  rules::ComputerPlayers computers_;
};

}  // namespace velmora::game
