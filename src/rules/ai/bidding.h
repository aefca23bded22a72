/// How a computer player bids for workers and picks them.
#pragma once

#include <optional>

#include "base/random.h"
#include "rules/ai/mind.h"
#include "rules/turn_progress.h"

namespace velmora::rules {

struct Auction {
  int turn = 0;
  WorkerOfferView offer;
  int placesAfterFirstPlayer = 0;
};

/// Bids only for a worker that the seats before it might take away, and notes that kind for its pick.
int chooseBid(const RulesData& rules, Mind& mind, const PlayerData& data, const Auction& auction,
              Random& random);

/// The kind that it bid for, else the kind that it has most free places for, else the pirate, the seaman,
/// the farmer or the builder, in that order.
std::optional<Kind> choosePick(const RulesData& rules, const Mind& mind, const PlayerData& data,
                               const WorkerOfferView& offer);

}  // namespace velmora::rules
