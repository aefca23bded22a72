/// One whole game between computer seats, through the real engine and the real replication on a virtual
/// clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/random.h"
#include "rules/game_data.h"
#include "rules/turn_data.h"

namespace velmora::sim {

struct Setup {
  rules::SeatSet seats;
  bool extendedRules = false;
  std::uint64_t seed = 0;
};

/// Draws the cities and the seed of a game.
Setup drawSetup(int seatCount, bool extendedRules, Random& random);

/// Hears what goes into the engine and what comes out, in order. Either may be left empty.
struct Observer {
  std::function<void(const rules::TurnData&)> in;
  std::function<void(const rules::GameData&)> out;
};

struct Outcome {
  int turns = 0;
  std::vector<rules::RankingEntry> ranking;
};

/// Throws when the game stalls, or when after a production the device's records differ from the engine's or
/// hold a count below zero.
Outcome playGame(const rules::RulesData& rules, const Setup& setup, const Observer& observer = {});

}  // namespace velmora::sim
