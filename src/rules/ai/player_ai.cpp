/*
 * Makes the decisions of one seat, from bids to the pirate, and learns from the trade results. The
 * mind carries what one phase finds out to the next phase and the next turn, such as the tile
 * saved up for, the travel cost and the success rate of each port. Turn and prices come from the
 * shared outlook, which must already stand at the current turn when a build phase starts.
 */
#include "rules/ai/player_ai.h"

#include <algorithm>

#include "rules/ai/bidding.h"
#include "rules/ai/purchase.h"
#include "rules/ai/shipping.h"
#include "rules/ai/staffing.h"
#include "rules/build_moves.h"

namespace velmora::rules {
namespace {

/// What a victory point and a piece of gold are worth to the pirate, against goods at their base prices.
constexpr int kPirateVPWeight = 8;
constexpr int kPirateGoldWeight = 2;

/// The share of a port's success rate that each new voyage decides.
constexpr double kLearningRate = 0.75;

int pirateWorth(int vp, int gold) {
  return vp * kPirateVPWeight + gold * kPirateGoldWeight;
}

void lookAhead(const RulesData& rules, Mind& mind, int turn) {
  mind.remainingTurns = rules.AI_ExpectedNumOfTurns - turn;
  // With a factor of 1, both bounds at 3 and 15 turns expected, turn 10 gives 10 / 5 = 2 and turn
  // 12 gives 12 / 3 = 4. The lower bound on the remaining turns keeps the divisor from shrinking
  // further when the game runs longer than expected.
  mind.VPratio = std::max(rules.AI_VPRatioTurnsNumberMin, turn) * rules.AI_VPRatioTurnsFactor /
                 std::max(rules.AI_VPRatioRemainingTurnsMin, mind.remainingTurns);
}

/// A seat turns to finished goods when it is rich, and back to earning gold when it is poor or saving up.
void CheckFGFocus(Mind& mind, int turn, int gold) {
  if (!mind.focusOnVP) {
    mind.focusOnVP = gold >= mind.GoldSumMinForFGFocusBeforeTurnStart ||
                     (turn > mind.FGFocusTurnStart && gold >= mind.GoldSumMinForFGFocusAfterTurnStart);
    // A seat that has just turned to finished goods is not turned back in the same turn.
    return;
  }
  const bool needsGold = gold <= mind.GoldMinThresholdToRevertToGoldFocus || mind.waitForFacility;
  if (needsGold && mind.remainingTurns > 1) {
    mind.focusOnVP = false;
    // Each return to earning gold lowers the sum by one, so the seat can turn to finished goods
    // again sooner.
    addTo(mind.GoldSumMinForFGFocusAfterTurnStart, -1);
  }
}

}  // namespace

playerAI::playerAI(Seat seat, const RulesData& rules, const MarketOutlook& outlook, Random& random)
    : rules_(rules), outlook_(outlook), random_(random), mind_(rules, seat, drawPersonality(rules, random)) {}

int playerAI::GetWorkerBid(const PlayerData& data, const WorkerOfferView& offer, int placesAfterFirstPlayer) {
  return chooseBid(rules_, mind_, data, {outlook_.turn, offer, placesAfterFirstPlayer}, random_);
}

std::optional<Kind> playerAI::PickWorker(const PlayerData& data, const WorkerOfferView& offer) const {
  return choosePick(rules_, mind_, data, offer);
}

void playerAI::AutoBuildPhase(PlayerData& data, const TileLists& offeredTiles, bool extendedRules) {
  beginBuildPhase(data);
  // Must come before the purchase, which weighs tiles by the remaining turns and the ratio set
  // here.
  lookAhead(rules_, mind_, outlook_.turn);
  PlaceWorkers(rules_, mind_, data);

  // The focus is judged by the gold held before buying, so that spending it does not make the seat
  // look poor.
  const int goldBeforePurchase = data.gold();
  if (goldBeforePurchase > 0) PurchaseFacility(rules_, mind_, data, offeredTiles, extendedRules);
  // A second round, because a tile just bought can offer places to workers that are still idle.
  PlaceWorkers(rules_, mind_, data);
  reassignWorkers(rules_, mind_, data);

  // Comes after the purchase, which may set the tile to save up for, and before the shipping,
  // which holds back more inputs when the focus is on victory points.
  CheckFGFocus(mind_, outlook_.turn, goldBeforePurchase);
  ShipCargo(rules_, outlook_, mind_, data);
}

ShipRef playerAI::PlacePirate(const Records& players, const TradeResults& trade) const {
  // Stays the seat's own first ship when no rival has built one.
  ShipRef target{mind_.loc, 0};
  std::optional<int> highest;
  for (const auto& [seat, data] : players) {
    if (seat == mind_.loc) continue;
    const int holdings = goodsValue(rules_, data.stock) + pirateWorth(data.stock[GP::VP], data.gold());
    for (std::size_t cell = 0; cell < kShipCells; ++cell) {
      if (!data.ships[cell].built()) continue;
      const ShipResult* voyage = trade.find({seat, cell});
      const int value = holdings + (voyage != nullptr ? pirateWorth(voyage->vp, voyage->gold) : 0);
      // On a tie the ship met first stays the target. A rival with 2 points and 5 gold counts 2 *
      // 8 + 5 * 2 = 26 before its goods and voyage are added.
      if (!highest || value > *highest) {
        highest = value;
        target = {seat, cell};
      }
    }
  }
  return target;
}

void playerAI::OnTradeResults(const TradeResults& trade) {
  mind_.portPotential = 0;
  for (const auto& [owner, voyages] : trade.tradeResults) {
    for (const auto& [cell, voyage] : voyages) {
      if (owner != mind_.loc) {
        // Counts the rivals' voyages to this port afresh from each set of results.
        if (voyage.target == mind_.loc) ++mind_.portPotential;
      } else if (const double expected = voyage.expectedValue.value_or(0); expected > 0) {
        double& rate = mind_.portSuccessRate[voyage.target];
        // A point counts as much as a gold here. At a rate of 1, a voyage that earned 4 of an
        // expected 8 gives 0.25 * 1 + 0.75 * 4 / 8 = 0.625. Voyages without a positive expected
        // value are skipped, as they would divide by zero.
        rate = (1 - kLearningRate) * rate + kLearningRate * (voyage.vp + voyage.gold) / expected;
      }
    }
  }
}

}  // namespace velmora::rules
