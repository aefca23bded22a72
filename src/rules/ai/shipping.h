/// What a computer player loads onto its ships, and where it sends them.
#pragma once

#include <vector>

#include "rules/ai/mind.h"

namespace velmora::rules {

struct Lot {
  GP id = GP::WOOL;
  int amount = 0;
  double value = 0;  ///< The price that it expects for a unit.
};

/// The goods that the coming production will not need, the dearest first. Notes their totals in the mind.
std::vector<Lot> computeLeftOverGoods(const RulesData& rules, const MarketOutlook& outlook, Mind& mind,
                                      const PlayerData& data);

/// Loads the manned ships, gives each a port and pays the travel. The cargo of a ship that stays home is put
/// back.
void ShipCargo(const RulesData& rules, const MarketOutlook& outlook, Mind& mind, PlayerData& data);

}  // namespace velmora::rules
