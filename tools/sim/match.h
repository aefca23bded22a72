/// An engine on a virtual clock and one device whose computer players hold every seat, played turn by turn.
#pragma once

#include "rules/engine/game_nevix.h"
#include "sim/device.h"
#include "sim/simulation.h"

namespace velmora::sim {

class Match {
 public:
  /// The two sets of rules differ on a device that has been pushed newer ones. Both must outlive the match.
  Match(const rules::RulesData& engineRules, const rules::RulesData& deviceRules, const Setup& setup,
        Observer observer);

  /// Plays on until the next production is done. False when the game has ended instead; throws when it
  /// stalls.
  bool playTurn();

  const rules::ComputerTable& device() const { return device_.table(); }
  const rules::Records& engineRecords() const { return game_.table()->players; }

 private:
  void playInbox();

  EventLoop loop_{EventLoop::Clock::Virtual};
  Random random_;
  Observer observer_;
  Device device_;
  rules::Game_nevix game_;
};

}  // namespace velmora::sim
