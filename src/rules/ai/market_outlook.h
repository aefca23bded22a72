/// What all the computer players of a device know in common: the turn, the ring and the prices to expect.
#pragma once

#include "rules/player_data.h"
#include "rules/ring.h"

namespace velmora::rules {

/// By port and good, the price that a ship could expect.
using ExpectedPriceTable = SeatTable<GoodsTable<double>>;

struct MarketOutlook {
  int turn = 0;
  Ring ring;
  ExpectedPriceTable expectedPrices;

  /// Goods that the seats near a port hold are expected to sell for less there.
  void newTurn(const RulesData& rules, int newTurnNumber, const Records& players, const Ring& seatsInPlay);
};

}  // namespace velmora::rules
