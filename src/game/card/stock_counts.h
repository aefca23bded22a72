/// The gold, the victory points and the goods on a player card, and the icons that fly when they change.
#pragma once

#include "game/counter.h"
#include "rules/player_data.h"

namespace velmora::game {

enum class Flight { None, Animated };

class StockCounts {
 public:
  /// `stock` must outlive the scene's timers: a flight ends on whatever it holds by then.
  StockCounts(const Display& display, const Group& card, const rules::Stock& stock, bool showsVP,
              const Callback& onPricesWanted);

  /// Returns how long it takes until the last icon has landed.
  Millis update(Flight flight);

 private:
  struct Cell {
    Image icon;
    Counter count;
    /// What the count shows once the icons in the air have landed.
    int value = 0;
  };

  void addPurse(const Group& card, GP position, double x, const Callback& onTap);
  void addGoods(const Group& card);
  Millis fly(GP position, int change) const;

  const Display& display_;
  const rules::Stock& stock_;
  rules::GoodsTable<Cell> productLine_;
};

}  // namespace velmora::game
