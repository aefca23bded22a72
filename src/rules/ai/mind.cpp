/*
 * Draws a seat's personality and derives its gold limits from it. A bolder spending strategy
 * raises the share of gold that it bids and lowers the sums at which it turns to finished goods.
 */
#include "rules/ai/mind.h"

#include "base/random.h"

namespace velmora::rules {
namespace {

/// Each step from cautious to aggressive adds this share of the base ratio to the spending limit.
constexpr double kSpendStep = 0.25;
constexpr double kGoldThatEndsFocus = 4;

template <class Choice>
Choice drawBetween(Random& random, Choice first, Choice last) {
  // Draws by number, so the choices from first to last must be consecutive.
  return static_cast<Choice>(random.between(number(first), number(last)));
}

}  // namespace

Personality drawPersonality(const RulesData& rules, Random& random) {
  // The fields draw in the order written, so reordering them changes the personality that a seed
  // gives.
  return {.landStrat = drawBetween(random, LandStrategy::Focus, LandStrategy::Diversify),
          .woolPref = random.between(rules.AI_WoolPrefMin, rules.AI_WoolPrefMax),
          .landBasicPref = drawBetween(random, GP::DYE1, GP::DYE3),
          .landAdvPref = drawBetween(random, GP::DYE4, GP::DYE5),
          .spendStrat = drawBetween(random, SpendStrategy::Cautious, SpendStrategy::Aggressive),
          .FGFocusTurnStart = random.between(rules.AI_FGFocusTurnStartMin, rules.AI_FGFocusTurnStartMax),
          .pickFromFacilityList = drawBetween(random, FacilityList::TypeOnly, FacilityList::All)};
}

// With a base ratio of 0.4, an aggressive seat (3) gets 0.4 + 3 * 0.4 * 0.25 = 0.7.
Mind::Mind(const RulesData& rules, Seat seat, const Personality& personality)
    : Personality(personality),
      loc(seat),
      spendLimit(rules.AI_SpendRatio + number(spendStrat) * rules.AI_SpendRatio * kSpendStep),
      GoldSumMinForFGFocusAfterTurnStart(rules.AI_GoldSumMinAfter - number(spendStrat)),
      GoldSumMinForFGFocusBeforeTurnStart(rules.AI_GoldSumMinBefore - number(spendStrat)),
      GoldMinThresholdToRevertToGoldFocus(kGoldThatEndsFocus - spendLimit) {
  prodCapacity[Kind::FARMER][GP::WOOL] = 1;
  prodPotential[Kind::FARMER][GP::WOOL] = 1;
  // A rate of 1 takes the expected value of an untried port at its face value.
  portSuccessRate.values.fill(1);
}

}  // namespace velmora::rules
