/// A computer player's personality, and what it remembers from turn to turn.
#pragma once

#include <optional>

#include "rules/ai/market_outlook.h"
#include "rules/rules_data.h"

namespace velmora {
class Random;
}

namespace velmora::rules {

enum class LandStrategy : std::uint8_t { Focus = 1, Diversify };
enum class SpendStrategy : std::uint8_t { Cautious = 1, Moderate, Aggressive };

/// Whether a building choice looks only at the kind in question, or at all kinds.
enum class FacilityList : std::uint8_t { TypeOnly = 1, All };

struct Personality {
  LandStrategy landStrat = LandStrategy::Focus;
  int woolPref = 1;  ///< Fades by one at each building choice.
  GP landBasicPref = GP::DYE1;
  GP landAdvPref = GP::DYE4;
  SpendStrategy spendStrat = SpendStrategy::Moderate;
  int FGFocusTurnStart = 0;
  FacilityList pickFromFacilityList = FacilityList::TypeOnly;
};

Personality drawPersonality(const RulesData& rules, Random& random);

struct Mind : Personality {
  Mind(const RulesData& rules, Seat seat, const Personality& personality);

  Seat loc;
  double spendLimit;  ///< The share of its gold that it bids at most.
  int GoldSumMinForFGFocusAfterTurnStart;
  int GoldSumMinForFGFocusBeforeTurnStart;
  double GoldMinThresholdToRevertToGoldFocus;

  bool focusOnVP = false;                  ///< It has turned to finished goods.
  std::optional<TileRef> waitForFacility;  ///< The tile that it saves up for.
  std::optional<Kind> biddedForType;
  int remainingTurns = 0;
  double VPratio = 0;  ///< Weighs victory points against gold; grows through the game.

  /// What the tiles that it bought could make when fully staffed.
  FacilityTable<GoodsTable<int>> prodCapacity;
  /// What the workers that it placed make, on their own side of a pair.
  FacilityTable<GoodsTable<int>> prodPotential;

  SeatTable<double> portSuccessRate;  ///< The learnt ratio of earned to expected value.
  int portPotential = 0;              ///< How many rival ships came to its port last turn.
  int prevTurnShipCost = 0;
  int totalShippableFGProds = 0;
  int totalShippableRawProds = 0;

  int totalShippableProds() const { return totalShippableFGProds + totalShippableRawProds; }
};

}  // namespace velmora::rules
