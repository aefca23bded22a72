/*
 * Cuts a seat's goods and idle workers down to their caps, by adding up the excess and shedding it
 * in a fixed order.
 */
#include "rules/engine/limits.h"

#include <algorithm>

namespace velmora::rules {
namespace {

/// Takes as much of an excess from a count as that count can give.
void shed(int& count, int& excess) {
  const int taken = std::max(0, std::min(count, excess));
  count -= taken;
  excess -= taken;
}

}  // namespace

Stock storedStock(const PlayerData& data) {
  Stock kept = data.stock;
  TypeTable<int> excess;
  // Starts below zero by the cap: with room for 3 and 5 units held, -3 + 5 leaves 2 to shed, and a
  // result below zero sheds nothing.
  for (const ProductType type : kProductTypes) excess[type] = -data.storage[type];
  for (const GP good : kGoods) excess[typeOf(good)] += kept[good];
  for (const GP good : kGoods) shed(kept[good], excess[typeOf(good)]);
  return kept;
}

WorkerCounts keptWorkers(const PlayerData& data) {
  WorkerCounts kept = data.idle;
  kept[Kind::PIRATE] = 0;
  int excess = kept[Kind::BUILDER] + kept[Kind::FARMER] + kept[Kind::SEAMAN] - data.idleCap;
  for (const Kind kind : {Kind::SEAMAN, Kind::FARMER, Kind::BUILDER}) shed(kept[kind], excess);
  return kept;
}

}  // namespace velmora::rules
