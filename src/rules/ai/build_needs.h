/// How much a computer player feels the lack of each kind of facility, and of each thing that a facility
/// gives.
#pragma once

#include "rules/ai/mind.h"

namespace velmora::rules {

struct BuildNeeds {
  FacilityTable<double> score;
  FacilityTable<GoodsTable<double>> goodValue;  ///< Of making a good in a town building, or on a farm.
  TypeTable<double> storageValue;
  double workerValue = 0;  ///< Of room for more idle workers.
  TypeTable<int> capacityByType;
};

BuildNeeds assessNeeds(const RulesData& rules, const Mind& mind, const PlayerData& data, bool extendedRules);

/// The farm for a town building, and the town building for a farm.
constexpr Kind partnerKind(Kind kind) {
  return kind == Kind::BUILDER ? Kind::FARMER : Kind::BUILDER;
}

constexpr bool isAdvancedDye(GP good) {
  return good == GP::DYE4 || good == GP::DYE5;
}

}  // namespace velmora::rules
