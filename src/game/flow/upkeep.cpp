/*
 * Applies the storage, idle worker and production messages to the replica, seat by seat. In each
 * case the rules function changes the record and returns the real difference, which is what the
 * log reports, and then the seat's display is refreshed.
 */
#include "game/flow/upkeep.h"

namespace velmora::game {
namespace {

// An amount of zero writes no line, so callers can pass every good or worker kind unchecked.
void report(Table& table, const char* key, Seat seat, int amount, const std::string& what) {
  if (amount > 0) table.log.line(MsgType::IMPORTANT, key, table.display.cityName(seat), amount, what);
}

}  // namespace

void playUpkeep(Table& table, const rules::StorageResults& message) {
  table.log.line(MsgType::IMPORTANT, "StorageCheck");
  for (const auto& [seat, kept] : message.stocks) {
    // The message names what a seat keeps, and the loss is worked out against the replica. A seat
    // with 7 of a good that keeps 5 is reported as losing 2.
    const rules::Stock lost = rules::cutStock(table.match.replica, seat, kept);
    for (const GP good : rules::kGoods)
      report(table, "lost", seat, lost[good], table.display.goodsName(good));
    table.seats.updateCounts(seat);
  }
}

void playUpkeep(Table& table, const rules::WorkerLimitResults& message) {
  table.log.line(MsgType::IMPORTANT, "WorkerLimitCheck");
  for (const auto& [seat, kept] : message.idle) {
    const rules::WorkerCounts lost = rules::cutIdleWorkers(table.match.replica, seat, kept);
    for (const Kind kind : rules::kWorkerKinds)
      report(table, "lost", seat, lost[kind], table.display.workerInText(kind));
    table.seats.showIdleWorkers(seat);
  }
}

void playUpkeep(Table& table, const rules::ProduceResults& message) {
  table.log.line(MsgType::USER_MSG, "ProduceResults");
  for (const auto& [seat, production] : message.res) {
    const rules::Production done = rules::addProduction(table.match.replica, seat, production);
    for (const GP good : rules::kGoods) {
      report(table, "used", seat, done.used[good], table.display.goodsName(good));
      report(table, "produced", seat, done.made[good], table.display.goodsName(good));
    }
    table.seats.updateCounts(seat);
  }
  // Called once, after all seats have their goods, and before the top bar is redrawn from the
  // result.
  rules::endProduction(table.match.replica, message);
  table.showTopBar();
}

}  // namespace velmora::game
