/*
 * Plays the trade results as a chain of queue steps: for each seat one step per ship, then one for
 * its pier, and a last step that clears the ships and ends the trade. A step that returns Done is
 * over at once, while one that returns Holds keeps the queue waiting until a delayed callback
 * calls actionEnded. The ships of a seat add to the two running totals, which the pier step reads
 * and resets, so the steps must run in the order in which they are queued.
 */
#include "game/flow/trade_sequence.h"

#include <algorithm>

#include "app/app_state.h"

namespace velmora::game {
namespace {

constexpr Millis kAfterLastCoin = 500ms;
constexpr Millis kClosingPause = 1000ms;
/// More than any voyage can earn, but a server may send any count at all.
constexpr int kMostCoins = 50;

// Limits only the animation: for 73 points 50 coins fly, but the log line and the credit don't use
// this number. A negative count gives 0.
int coinsFor(int earned) {
  return std::clamp(earned, 0, kMostCoins);
}

}  // namespace

void TradeSequence::play(const rules::PostTradeResults& message) {
  match_.showingTradeResults = true;
  table_.log.line(MsgType::USER_MSG, "TradeResult");
  // The voyages come from the turn progress, and the message itself is needed only by the last
  // step. The steps run later, so they capture copies of their data.
  for (const auto& account : match_.progress().trade().tradeResults) {
    const Seat seat = account.first;
    for (const auto& voyage : account.second) {
      table_.queue.addAction([this, seat, voyage] { return sail({seat, voyage.first}, voyage.second); });
    }
    table_.queue.addAction([this, seat] { return closeAccount(seat); });
  }
  table_.queue.addAction([this, message] { return finish(message); });
}

TradeSequence::Step TradeSequence::sail(ShipRef ship, const rules::ShipResult& result) {
  ShipSprite* sprite = table_.seats.fleet.find(ship);
  // Without a sprite, or with the animation switched off, the ship is still settled, so the
  // records and the log don't depend on the drawing.
  if (sprite == nullptr || !display_.kit.state.animateShipMovement) {
    settle(ship, result);
    return Step::Done;
  }
  sprite->sail(routeOf(ship, result.target), [this, ship, result] { arrive(ship, result); });
  return Step::Holds;
}

std::vector<Point> TradeSequence::routeOf(ShipRef ship, Seat target) const {
  const bool crossesOpenSea = match_.replica.find(ship.owner)->shipTravelCostBonus > 0;
  return crossesOpenSea ? routes_.between(ship.owner, target)
                        : routes_.through(match_.progress().ring().path(ship.owner, target));
}

void TradeSequence::arrive(ShipRef ship, const rules::ShipResult& result) {
  ShipSprite& sprite = *table_.seats.fleet.find(ship);
  const int pieces = sprite.unload();
  const int vp = coinsFor(result.vp);
  const int gold = coinsFor(result.gold);
  rainCoins(sprite, GP::VP, vp, 0ms);
  // Gold waits one beat for each unloaded piece. With 2 pieces, 2 points and 3 gold, the points
  // land on beats 1 and 2, the gold on beats 3 to 5, and the ship is settled 500 ms after beat 5.
  rainCoins(sprite, GP::GOLD, gold, ShipSprite::kBeat * pieces);
  display_.after(ShipSprite::kBeat * (vp + gold) + kAfterLastCoin, [this, ship, result] {
    settle(ship, result);
    table_.queue.actionEnded();
  });
}

void TradeSequence::rainCoins(const ShipSprite& sprite, GP coin, int count, Millis delay) {
  for (int i = 1; i <= count; ++i) sprite.receiveCoin(coin, delay + ShipSprite::kBeat * i);
}

void TradeSequence::settle(ShipRef ship, const rules::ShipResult& result) {
  // The log line quotes the voyage's result, but the totals add what the rules credited.
  const rules::Credit credit = rules::creditShip(match_.replica, ship);
  std::string line = display_.text("shipTradeLine", display_.cityName(ship.owner), ship.cell + 1, result.vp,
                                   result.gold, display_.cityName(result.target));
  if (credit.stolen) line += display_.text("pirateStole");
  table_.log.write(MsgType::IMPORTANT, std::move(line));
  earnedVP_ += credit.vp;
  earnedGold_ += credit.gold;
  showCredit(ship.owner);
}

TradeSequence::Step TradeSequence::closeAccount(Seat seat) {
  const rules::Credit pier = rules::creditPier(match_.replica, seat);
  showCredit(seat);
  if (pier.vp > 0) table_.log.line(MsgType::IMPORTANT, "pierEarned", display_.cityName(seat), pier.vp);
  // Points and gold are told apart, since one does not buy the other.
  const int vp = std::exchange(earnedVP_, 0) + pier.vp;
  // Taking the totals and zeroing them in one go lets the next seat start from nothing.
  const int gold = std::exchange(earnedGold_, 0) + pier.gold;
  if (vp + gold > 0) table_.log.line(MsgType::CRITICAL, "totalEarned", display_.cityName(seat), vp, gold);
  return Step::Done;
}

TradeSequence::Step TradeSequence::finish(const rules::PostTradeResults& message) {
  rules::clearShips(match_.replica);
  rules::endTrade(match_.replica, message);
  table_.seats.showCargo();
  table_.seats.fleet.reset();
  table_.showTopBar();
  // Falls before the closing pause, so the flag is already down while the queue still waits.
  match_.showingTradeResults = false;
  display_.after(kClosingPause, [this] { table_.queue.actionEnded(); });
  return Step::Holds;
}

void TradeSequence::showCredit(Seat seat) {
  table_.seats.updateCounts(seat);
  table_.showTopBar();
}

}  // namespace velmora::game
