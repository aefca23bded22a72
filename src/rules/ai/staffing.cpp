/*
 * Places idle workers and then moves placed ones to better facilities of the same kind. Both steps
 * keep the mind's count of what the workers make in step with the record, so a worker moved by
 * other means would leave that count wrong. Placing goes by cell order alone; reassigning is what
 * takes value into account.
 */
#include "rules/ai/staffing.h"

#include <algorithm>
#include <vector>

#include "base/ordering.h"
#include "rules/build_moves.h"

namespace velmora::rules {
namespace {

struct Workplace {
  CellRef cell;
  const Tile* tile = nullptr;
  int value = 0;
};

// Takes 1 for a worker who arrives and -1 for one who leaves. Tiles that make no good are not
// counted.
void countWorker(Mind& mind, const Tile& tile, int change) {
  if (tile.produces() && tile.gp) addTo(mind.prodPotential[tile.type][*tile.gp], change * tile.effect);
}

int worthOf(const RulesData& rules, const PlayerData& data, const Tile& tile) {
  if (!tile.produces() || !tile.gp) return tile.effect;
  int effect = tile.effect;
  // A paired tile is worth no more than its partner's effect allows, but at least one unit. With
  // an effect of 3, a partner's effect of 1 and a price of 4, it is worth 4. Tiles that make no
  // good return their bare effect, so values compare only within one class.
  if (tile.req) effect = std::max(1, std::min(effect, getFacilitiesEffectIfExists(rules, data, *tile.req)));
  return rules.price(*tile.gp) * effect;
}

/// Two tiles do the same sort of work when they make goods of one type, or else change the same field.
bool isSameClass(const Tile& a, const Tile& b) {
  if (a.dp != b.dp) return false;
  return !a.produces() || (a.gp && b.gp && typeOf(*a.gp) == typeOf(*b.gp));
}

/// The facilities of a kind that pass a test, the most valuable first.
template <class Test>
std::vector<Workplace> workplaces(const RulesData& rules, const PlayerData& data, Kind kind, Test passes) {
  std::vector<Workplace> found;
  const auto cells = data.facilities(kind);
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    if (!cells[cell].built() || !passes(cells[cell])) continue;
    const Tile& tile = rules.tile({kind, cells[cell].id});
    found.push_back({{kind, cell}, &tile, worthOf(rules, data, tile)});
  }
  std::ranges::stable_sort(found, compareByField(&Workplace::value));
  return found;
}

void reassignKind(const RulesData& rules, Mind& mind, PlayerData& data, Kind kind) {
  std::vector<Workplace> vacant = workplaces(
      rules, data, kind, [&](const FacilitySlot& slot) { return freePlaces(rules, kind, slot) > 0; });
  if (vacant.empty()) return;
  std::vector<Workplace> staffed =
      workplaces(rules, data, kind, [](const FacilitySlot& slot) { return slot.workers > 0; });
  // Puts the least valuable first, so that a worker is drawn from the poorest suitable facility.
  std::ranges::reverse(staffed);
  // Drops the least valuable vacancies when there are more of them than staffed facilities.
  vacant.resize(std::min(vacant.size(), staffed.size()));

  for (const Workplace& to : vacant) {
    for (const Workplace& from : staffed) {
      // The move is tried last because it changes the record; the counts follow only if it
      // succeeds.
      if (from.value < to.value && isSameClass(*from.tile, *to.tile) &&
          moveWorker(rules, data, from.cell, to.cell)) {
        countWorker(mind, *from.tile, -1);
        countWorker(mind, *to.tile, 1);
        // A facility gains at most one worker per call, even if more of its places are free.
        break;
      }
    }
  }
}

}  // namespace

void PlaceWorkers(const RulesData& rules, Mind& mind, PlayerData& data) {
  for (const Kind kind : kFacilityKinds) {
    const auto cells = data.facilities(kind);
    for (std::size_t cell = 0; cell < cells.size() && data.idle[kind] > 0; ++cell) {
      // Repeats until the cell takes no more, so earlier cells fill up before later ones get
      // anyone.
      while (assignWorker(rules, data, {kind, cell}))
        countWorker(mind, rules.tile({kind, cells[cell].id}), 1);
    }
  }
}

void reassignWorkers(const RulesData& rules, Mind& mind, PlayerData& data) {
  for (const Kind kind : kFacilityKinds) reassignKind(rules, mind, data, kind);
}

}  // namespace velmora::rules
