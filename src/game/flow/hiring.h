/// The first half of a turn: the offer of workers, the bids and the picks.
#pragma once

#include "game/panels/game_bid_panel.h"
#include "game/table.h"

namespace velmora::game {

class Hiring {
 public:
  explicit Hiring(Table& table);

  /// A step of the queue, which holds while the panel slides in.
  GameEventQueue::Step showOffer();
  void hideOffer() { panel_.hide(); }

  void play(const rules::BidReceived& message);
  void play(const rules::BidResults& message);
  void play(const rules::SelectWorker& message);
  void play(const rules::WorkerSelected& message);

 private:
  void bid(int gold);
  void callToPick();
  void pick(Kind kind);

  Table& table_;
  Match& match_;
  const Display& display_;
  GameBidPanel panel_;
  Subscription bids_;
  Subscription picks_;
};

}  // namespace velmora::game
