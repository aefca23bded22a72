/// The inputs that making a good takes, for the engine's production and the computer player's estimate of it.
#pragma once

#include <algorithm>

#include "rules/rules_data.h"

namespace velmora::rules {

/// The position of the production table that a good draws on: the five finished goods share the one at FG1.
constexpr GP capacityPosition(GP good) {
  return isFinishedGood(good) ? GP::FG1 : good;
}

/// Takes from a stock the inputs for as many of the wanted units as it has inputs for, and returns that
/// number.
inline int takeInputs(const RulesData& rules, Stock& stock, GP good, int wanted) {
  int amount = wanted;
  for (const GP input : rules.DependGP[good]) amount = std::min(amount, stock[input]);
  amount = std::max(0, amount);
  for (const GP input : rules.DependGP[good]) stock[input] -= amount;
  return amount;
}

}  // namespace velmora::rules
