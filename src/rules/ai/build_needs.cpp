/*
 * Weighs what a seat lacks into scores for each kind of facility and values for each good, storage
 * type and idle place. One pass over the goods sums the capacity of each type and compares farms
 * with town buildings. The later steps add to the same result, and those for the production chain
 * and storage need the capacities complete.
 */
#include "rules/ai/build_needs.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace velmora::rules {
namespace {

constexpr double kDiversifyBonus = 3;
/// Town buildings help with wool and dyes too, but less than farms do.
constexpr double kTownShareOfRawNeed = 0.25;
constexpr double kMostExcessCounted = 5;
constexpr double kFinishedGoodsStorageShare = 0.33;
/// How much a seat leans toward its favourite advanced dye, and the gold from which it does.
constexpr double kAdvancedDyeBonus = 6;
constexpr int kGoldForDye4 = 4;
constexpr int kGoldForDye5 = 5;

// Serves one call of `make`, since the weights pile up in `needs_`. It keeps references to its
// arguments.
class Assessment {
 public:
  Assessment(const RulesData& rules, const Mind& mind, const PlayerData& data)
      : rules_(rules), weights_(rules.AIWeights), mind_(mind), data_(data) {}

  BuildNeeds make(bool extendedRules) {
    for (const GP good : kGoods) {
      needs_.capacityByType[typeOf(good)] += data_.production[good] + data_.bonusSingular[good];
      for (const Kind kind : {Kind::BUILDER, Kind::FARMER}) {
        weighMissingHalf(kind, good);
        weighNovelty(kind, good);
      }
    }
    weighProductionChain();
    weighShipping(extendedRules);
    if (extendedRules) weighStorage();
    weighIdleWorkers();
    weighPreferences();
    return needs_;
  }

 private:
  void favour(GP good, double value) {
    needs_.goodValue[Kind::BUILDER][good] += value;
    needs_.goodValue[Kind::FARMER][good] += value;
  }

  // Potential that one kind has beyond actual production calls for its partner. With a farm
  // potential of 3 and a production of 1, the town building gains 1 in score and 2 in the good's
  // value, and an advanced dye adds 3 more plus its weight.
  void weighMissingHalf(Kind kind, GP good) {
    const int potential = mind_.prodPotential[kind][good];
    const int unused = potential - data_.production[good];
    if (unused <= 0) return;
    needs_.score[partnerKind(kind)] += 1;
    double& value = needs_.goodValue[partnerKind(kind)][good];
    value += unused;
    if (isAdvancedDye(good)) value += potential + weights_.W_ADD_EXT_PROD;
  }

  void weighNovelty(Kind kind, GP good) {
    if (mind_.prodCapacity[kind][good] != 0) return;
    needs_.score[kind] += 1;
    double& value = needs_.goodValue[kind][good];
    value += weights_.W_ADD_PROD_CAPACITY + rules_.price(good) - number(typeOf(good));
    if (mind_.landStrat == LandStrategy::Diversify) value += kDiversifyBonus;
  }

  // Favours whichever side has less capacity, in proportion to the gap. With cloth at 5 and wool
  // at 2, wool is lacking by 3: farms gain three weights, town buildings a quarter of that. Equal
  // sides give a weight of zero.
  void balance(ProductType product, ProductType input) {
    const int difference = needs_.capacityByType[product] - needs_.capacityByType[input];
    const ProductType lacking = difference >= 0 ? input : product;
    const double weight = std::abs(difference) * weights_.W_MUL_PROD_DEPEND;
    if (lacking == ProductType::WOOL || lacking == ProductType::DYE) {
      needs_.score[Kind::FARMER] += weight;
      needs_.score[Kind::BUILDER] += weight * kTownShareOfRawNeed;
    } else {
      needs_.score[Kind::BUILDER] += weight;
    }
    favour(leadingGood(lacking), weight);
  }

  void weighProductionChain() {
    balance(ProductType::CLOTH, ProductType::WOOL);
    if (mind_.focusOnVP) {
      balance(ProductType::FG, ProductType::CLOTH);
      balance(ProductType::FG, ProductType::DYE);
    }
    for (const GP good : kGoods) {
      // A seat that plays for victory points values only the two dearest-listed finished goods
      // here, the others every good that is not finished.
      const bool pays = mind_.focusOnVP ? good == GP::FG4 || good == GP::FG5 : !isFinishedGood(good);
      if (pays) favour(good, weights_.W_MUL_GOLD_INCENT * rules_.price(good));
    }
  }

  // Compares the stock with the room on the ships. A stock of 5 against room for 8 adds three
  // weights to both farms and town buildings, while a surplus calls for ships instead.
  void weighShipping(bool extendedRules) {
    double excess = 0;
    for (const GP good : kGoods) excess += data_.stock[good];
    for (const FacilitySlot& ship : data_.ships) excess -= static_cast<double>(cargoCapacity(rules_, ship));

    if (excess < 0) {
      needs_.score[Kind::FARMER] += -excess * weights_.W_MUL_PROD_SHIP;
      needs_.score[Kind::BUILDER] += -excess * weights_.W_MUL_PROD_SHIP;
    } else {
      // Without the storage rule, goods that wait are not lost.
      const double urgent = extendedRules ? excess : excess / 2;
      // The cap comes after the halving: a surplus of 8 counts as 5 with the storage rule and as 4
      // without.
      needs_.score[Kind::SEAMAN] += std::min(urgent, kMostExcessCounted) * weights_.W_MUL_SHIP;
    }
  }

  void weighStorage() {
    for (const ProductType type : kProductTypes) {
      // Measured against capacity, not present stock. Finished goods at 6 with storage for 4 give
      // an overflow of 2, scaled by their smaller share.
      const int overflow = needs_.capacityByType[type] - data_.storage[type];
      if (overflow <= 0) continue;
      const double share = type == ProductType::FG ? kFinishedGoodsStorageShare : 1;
      needs_.storageValue[type] = overflow * weights_.W_MUL_STORAGE * share;
      needs_.score[Kind::BUILDER] += 1;
    }
  }

  void weighIdleWorkers() {
    const int idle = std::accumulate(data_.idle.begin(), data_.idle.end(), 0);
    // Zero at one worker above the cap, and negative below that: with a cap of 2, three idle
    // workers give 0 and four give one weight.
    needs_.workerValue = (idle - data_.idleCap - 1) * weights_.W_MUL_UNEMP;
    for (const Kind kind : kFacilityKinds)
      needs_.score[kind] += data_.idle[kind] * weights_.W_MUL_HAVE_WORKER;
  }

  void weighPreferences() {
    favour(GP::WOOL, mind_.woolPref);
    // Each unit already produced takes one off the bonus, which turns negative once production
    // passes the weight.
    favour(mind_.landBasicPref, weights_.W_ADD_LAND_PREF - data_.production[mind_.landBasicPref]);
    const int goldNeeded = mind_.landAdvPref == GP::DYE4 ? kGoldForDye4 : kGoldForDye5;
    if (data_.gold() >= goldNeeded) favour(mind_.landAdvPref, kAdvancedDyeBonus);
  }

  const RulesData& rules_;
  const BuildWeights& weights_;
  const Mind& mind_;
  const PlayerData& data_;
  BuildNeeds needs_;
};

}  // namespace

BuildNeeds assessNeeds(const RulesData& rules, const Mind& mind, const PlayerData& data, bool extendedRules) {
  return Assessment(rules, mind, data).make(extendedRules);
}

}  // namespace velmora::rules
