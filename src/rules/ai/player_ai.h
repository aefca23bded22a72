/// The computer player of one seat.
#pragma once

#include <optional>

#include "rules/ai/market_outlook.h"
#include "rules/ai/mind.h"
#include "rules/game_data.h"
#include "rules/turn_progress.h"

namespace velmora::rules {

/// The rules, the outlook and the generator must outlive it. `ComputerPlayers` calls it at the right moments.
class playerAI {
 public:
  playerAI(Seat seat, const RulesData& rules, const MarketOutlook& outlook, Random& random);

  int GetWorkerBid(const PlayerData& data, const WorkerOfferView& offer, int placesAfterFirstPlayer);

  /// Nothing when nothing is offered.
  std::optional<Kind> PickWorker(const PlayerData& data, const WorkerOfferView& offer) const;

  /// Plays the whole build phase on the record, which is then ready to be sent.
  void AutoBuildPhase(PlayerData& data, const TileLists& offeredTiles, bool extendedRules);

  /// Goes after the richest rival, and there after the ship that earned most.
  ShipRef PlacePirate(const Records& players, const TradeResults& trade) const;

  /// Learns which ports pay, and how busy its own is.
  void OnTradeResults(const TradeResults& trade);

  Mind& mind() { return mind_; }
  const Mind& mind() const { return mind_; }

 private:
  const RulesData& rules_;
  const MarketOutlook& outlook_;
  Random& random_;
  Mind mind_;
};

}  // namespace velmora::rules
