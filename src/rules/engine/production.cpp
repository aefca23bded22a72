#include "rules/engine/production.h"

#include <algorithm>

#include "rules/recipes.h"

namespace velmora::rules {
namespace {

/// By product type, the extra units that the workers producing it are worth.
TypeTable<int> multiBonuses(const RulesData& rules, const PlayerData& data) {
  TypeTable<int> bonus;
  for (const Kind kind : {Kind::BUILDER, Kind::FARMER}) {
    for (const FacilitySlot& slot : data.facilities(kind)) {
      if (!slot.built()) continue;
      const Tile& tile = rules.tile({kind, slot.id});
      if (!tile.produces() || !tile.gp) continue;
      const ProductType type = typeOf(*tile.gp);
      addTo(bonus[type], std::max(0, data.bonusMulti[type]) * slot.workers);
    }
  }
  return bonus;
}

}  // namespace

Production produce(const RulesData& rules, const PlayerData& data) {
  Production result;
  GoodsTable<int> capacities = data.production;
  TypeTable<int> multiBonus = multiBonuses(rules, data);
  Stock inputs = data.stock;

  for (const GP good : rules.produceOrder) {
    int& capacity = capacities[capacityPosition(good)];
    if (capacity <= 0) continue;
    int& bonus = multiBonus[typeOf(good)];
    const int amount =
        takeInputs(rules, inputs, good, saturated(capacity + data.bonusSingular[good] + bonus));
    result.made[good] = amount;

    // The bonus is spent before the capacity, which leaves more of that for the next finished good.
    const int coveredByBonus = std::min(amount, bonus);
    bonus -= coveredByBonus;
    capacity -= amount - coveredByBonus;
  }
  for (const GP good : kGoods) result.used[good] = data.stock[good] - inputs[good];
  return result;
}

}  // namespace velmora::rules
