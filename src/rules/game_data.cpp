/*
 * Gives the message types their few lookups and sums, none of which changes a message.
 */
#include "rules/game_data.h"

#include <numeric>

namespace velmora::rules {

int WorkerOffer::total() const {
  return std::accumulate(offered.begin(), offered.end(), 0);
}

// The pointer leads into the map itself, so it must not outlive these results.
const ShipResult* TradeResults::find(ShipRef ship) const {
  const auto voyages = tradeResults.find(ship.owner);
  if (voyages == tradeResults.end()) return nullptr;
  const auto voyage = voyages->second.find(ship.cell);
  return voyage == voyages->second.end() ? nullptr : &voyage->second;
}

GameDataType typeOf(const GameData& message) {
  return std::visit([]<class Message>(const Message&) { return Message::kType; }, message);
}

}  // namespace velmora::rules
