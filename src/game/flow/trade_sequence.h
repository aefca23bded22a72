/// The trade: seat after seat, each ship sails, unloads and is paid, and then the seat's pier.
#pragma once

#include "game/board/sea_routes.h"
#include "game/table.h"

namespace velmora::game {

class TradeSequence {
 public:
  TradeSequence(Table& table, const SeaRoutes& routes)
      : table_(table), match_(table.match), display_(table.display), routes_(routes) {}

  /// Queues the whole sequence as the steps of this message.
  void play(const rules::PostTradeResults& message);

 private:
  using Step = GameEventQueue::Step;

  Step sail(ShipRef ship, const rules::ShipResult& result);
  std::vector<Point> routeOf(ShipRef ship, Seat target) const;
  void arrive(ShipRef ship, const rules::ShipResult& result);
  /// They all wait beside the ship, and fly to it one by one.
  static void rainCoins(const ShipSprite& sprite, GP coin, int count, Millis delay);
  void settle(ShipRef ship, const rules::ShipResult& result);
  Step closeAccount(Seat seat);
  Step finish(const rules::PostTradeResults& message);
  void showCredit(Seat seat);

  Table& table_;
  Match& match_;
  const Display& display_;
  const SeaRoutes& routes_;
  /// What the ships of the seat now sailing have brought in so far.
  int earnedVP_ = 0;
  int earnedGold_ = 0;
};

}  // namespace velmora::game
