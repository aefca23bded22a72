/*
 * Buys at most one tile per call. A tile saved up for is tried first; failing that, the kinds are
 * tried in order of need, and within each the offered tiles in order of rank, until one is bought
 * or chosen to save up for. What is bought or saved for is noted in the mind for later turns. The
 * amounts of shippable goods that it reads date from an earlier cargo count, because the build
 * phase ships only after buying.
 */
#include "rules/ai/purchase.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/ordering.h"
#include "rules/ai/build_needs.h"
#include "rules/build_moves.h"

namespace velmora::rules {
namespace {

/// A building that pays every turn is valued for at least this many.
constexpr int kShortestPayback = 5;

struct Candidate {
  // Points into the offered lists, so a candidate must not outlive them.
  const Tile* tile = nullptr;
  int cost = 0;
  double value = 0;
  double rank = 0;
  int capacity = 0;  ///< What the seat can already make of the tile's good.
};

// Finds the first cell of the kind without a building, or nothing when all are built on.
std::optional<std::size_t> getNextFacilityLocIndex(const PlayerData& data, Kind kind) {
  const auto cells = data.facilities(kind);
  const auto empty = std::ranges::find_if_not(cells, &FacilitySlot::built);
  if (empty == cells.end()) return std::nullopt;
  return static_cast<std::size_t>(empty - cells.begin());
}

bool addNewFacility(const RulesData& rules, Mind& mind, PlayerData& data, const Tile& tile) {
  const auto cell = getNextFacilityLocIndex(data, tile.type);
  // Returns before any capacity is counted when no cell is free or the purchase fails, so the mind
  // records only tiles that the seat owns.
  if (!cell || !buyTile(rules, data, tile.ref(), *cell)) return false;
  // Counts the tile as fully staffed: an effect of 2 with 3 places adds 6.
  if (tile.produces() && tile.gp) addTo(mind.prodCapacity[tile.type][*tile.gp], tile.effect * tile.places);
  return true;
}

class TileChoice {
 public:
  TileChoice(const RulesData& rules, Mind& mind, PlayerData& data, const TileLists& offered,
             const BuildNeeds& needs)
      : rules_(rules), mind_(mind), data_(data), offered_(offered), needs_(needs) {}

  /// True when it has bought a tile or decided to save up for one.
  bool AutoAddFacility(Kind kind) {
    std::vector<Candidate> candidates = getAvailFacilitiesByType(kind);
    putBestFirst(candidates);
    for (const Candidate& candidate : candidates) {
      const Tile& tile = *candidate.tile;
      // A tile without value is still taken when it is a ship or the only candidate.
      const bool isWanted = candidate.value > 0 || tile.type == Kind::SEAMAN || candidates.size() == 1;
      // Checked before buying, so that the seat does not save up for a tile that it has no cell
      // for either.
      if (!isWanted || !getNextFacilityLocIndex(data_, tile.type)) continue;
      if (addNewFacility(rules_, mind_, data_, tile)) return true;
      if (isWorthSavingFor(tile)) {
        mind_.waitForFacility = tile.ref();
        return true;
      }
    }
    return false;
  }

 private:
  std::vector<Candidate> getAvailFacilitiesByType(Kind kind) const {
    std::vector<Candidate> candidates;
    for (const Kind listed : kFacilityKinds) {
      // A seat that looks at all kinds appraises the same tiles whichever kind it was asked for;
      // only the other sort of seat is held to that kind.
      if (listed != kind && mind_.pickFromFacilityList == FacilityList::TypeOnly) continue;
      for (const Tile& tile : offered_[listed]) {
        if (data_.supplyOf(tile.ref()) > 0) candidates.push_back(appraise(tile));
      }
    }
    return candidates;
  }

  Candidate appraise(const Tile& tile) const {
    const BuildWeights& weights = rules_.AIWeights;
    const double value = tile.gp ? valueOfMaking(tile, *tile.gp) : valueOfService(tile);
    // The square root makes a high price count against a tile less than in proportion. Before the
    // weights, a value of 6 with an effect of 2 ranks 6 * 2 / 2 = 6 at a cost of 4, and 6 * 2 / 3
    // = 4 at a cost of 9. The cost must be above zero.
    return {.tile = &tile,
            .cost = tile.cost,
            .value = value,
            .rank = value * tile.effect / std::sqrt(tile.cost) * weights.W_VALUE_FACTOR +
                    needs_.score[tile.type] * weights.W_INDICES_FACTOR,
            .capacity = tile.gp ? mind_.prodCapacity[tile.type][*tile.gp] : 0};
  }

  double valueOfMaking(const Tile& tile, GP good) const {
    double value = needs_.goodValue[tile.type][good];
    if (tile.req && !getFacilitiesByIndex(data_, *tile.req).empty()) value += rules_.AIWeights.W_REQ_DEPENDS;
    // Applied after the bonus for an owned partner, so the ratio scales that bonus too.
    if (good == GP::FG1) value *= mind_.VPratio;
    if (mind_.focusOnVP && isAdvancedDye(good)) value += rules_.AIWeights.W_FG_FOCUS;
    return value;
  }

  double valueOfService(const Tile& tile) const {
    if (!tile.dp) return 0;
    // With 2 turns left and a ratio of 3, a point each turn is still worth 5 * 3 = 15.
    const double turns = std::max(kShortestPayback, mind_.remainingTurns);
    const double pointEachTurn = turns * mind_.VPratio;
    switch (*tile.dp) {
      case DP::Storage: return tile.pt ? needs_.storageValue[*tile.pt] : 0;
      case DP::BonusMulti: return tile.pt ? valueOfMultiBonus(tile.type, *tile.pt) : 0;
      case DP::UnEmpCap: return needs_.workerValue;
      case DP::ShipTravelCostBonus: return mind_.prevTurnShipCost * turns * rules_.AIWeights.W_HARBOR_FACTOR;
      case DP::IncomingShipTradeBonus: return mind_.portPotential * pointEachTurn;
      case DP::ShipTradeBonus:
        return static_cast<double>(std::ranges::count_if(data_.ships, isManned)) * pointEachTurn;
      // A focused seat applies the ratio twice, which raises the value while the ratio is above 1
      // and lowers it below 1.
      case DP::ShipSingleProductTradeBonus:
        return mind_.totalShippableFGProds * pointEachTurn *
               (mind_.landStrat == LandStrategy::Focus ? mind_.VPratio : 1);
      default: return 0;
    }
  }

  // The bonus is worth the type's leading good times how much it would reach: the seat's weighted
  // capacity for finished goods, or the effect of its sheep herding for other types.
  double valueOfMultiBonus(Kind kind, ProductType type) const {
    const double reach = type == ProductType::FG
                             ? needs_.capacityByType[type] * rules_.AIWeights.W_MBATH_MFG_FACTOR
                             : getFacilitiesEffectIfExists(rules_, data_, kSheepHerding);
    return needs_.goodValue[kind][leadingGood(type)] * reach;
  }

  void putBestFirst(std::vector<Candidate>& candidates) const {
    std::ranges::stable_sort(candidates,
                             compareByField(&Candidate::rank, &Candidate::capacity, &Candidate::cost));
    // When no candidate has a positive value, yet the seat already makes the good of one, a
    // diversifying seat tries them from the other end, lowest rank first.
    const bool wantsSomethingNew =
        mind_.landStrat == LandStrategy::Diversify &&
        std::ranges::none_of(candidates, [](const Candidate& c) { return c.value > 0; }) &&
        std::ranges::any_of(candidates, [](const Candidate& c) { return c.capacity > 0; });
    if (wantsSomethingNew) std::ranges::reverse(candidates);
  }

  /// A ship, or the missing half of a pair, that one more turn's sales would pay for.
  bool isWorthSavingFor(const Tile& tile) const {
    // True when the seat owns capacity in the partner kind for the same good.
    const bool completesPair =
        tile.req && tile.gp && mind_.prodCapacity[partnerKind(tile.type)][*tile.gp] > 0;
    // Each raw good left to ship counts as one gold: with 4 gold and 3 such goods, a tile that
    // costs 7 is worth waiting for and one that costs 8 is not.
    return (tile.type == Kind::SEAMAN || completesPair) &&
           tile.cost <= data_.gold() + mind_.totalShippableRawProds;
  }

  const RulesData& rules_;
  Mind& mind_;
  PlayerData& data_;
  const TileLists& offered_;
  const BuildNeeds& needs_;
};

}  // namespace

void PurchaseFacility(const RulesData& rules, Mind& mind, PlayerData& data, const TileLists& offeredTiles,
                      bool extendedRules) {
  // Forgets the saved tile even when buying it fails, so the seat chooses afresh and may save up
  // for another.
  const auto savedFor = std::exchange(mind.waitForFacility, std::nullopt);
  if (savedFor && addNewFacility(rules, mind, data, rules.tile(*savedFor))) return;

  const BuildNeeds needs = assessNeeds(rules, mind, data, extendedRules);
  // Fades after the needs are assessed, so it first bears on the next choice. A turn that buys the
  // saved tile returns earlier and leaves the preference as it was.
  mind.woolPref = std::max(0, mind.woolPref - 1);

  auto kinds = kFacilityKinds;
  // Sorts a copy; kinds with equal scores keep their listed order.
  std::ranges::stable_sort(kinds, compareByField([&](Kind kind) { return needs.score[kind]; }));
  TileChoice choice(rules, mind, data, offeredTiles, needs);
  for (const Kind kind : kinds) {
    if (choice.AutoAddFacility(kind)) return;
  }
}

}  // namespace velmora::rules
