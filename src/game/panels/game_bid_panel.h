/// The worker-offer panel: the workers for hire this turn, the player's bid, and the picking.
#pragma once

#include "base/signal.h"
#include "game/counter.h"
#include "platform/controls/stepper.h"
#include "rules/turn_progress.h"

namespace velmora::game {

class GameBidPanel {
 public:
  static constexpr Millis kSlideTime = platform::kDefaultTweenTime;

  explicit GameBidPanel(const Display& display);

  /// Slides in with the offer, and with neither the bid row nor the pick hint.
  void show(const rules::WorkerOfferView& offer);
  void hide();
  double leftEdge() const;

  void askForBid(int gold);
  void endBid() { bidRow_.hide(); }
  void alertPlayerToPickWorker();
  void endPick();
  /// One worker of the kind flies to the card of the seat that has picked it.
  void update(Kind kind, int remaining, Point card);

  Signal<int> bidMade;
  Signal<Kind> workerTapped;

 private:
  struct Offered {
    Group view;
    Image figure;
    Counter count;
  };

  void buildBidRow();
  void addOffered(Kind kind, int count, double x);

  const Display& display_;
  Group view_;
  Group offerRow_;
  Text hint_;
  Group bidRow_;
  Counter bid_;
  platform::Stepper stepper_;
  rules::Table<Kind, Offered, rules::kWorkerKinds.size()> offered_;
};

}  // namespace velmora::game
