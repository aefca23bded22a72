/*
 * Queues what the engine sends and feeds it, one message at a time, to a computer table that
 * answers with moves.
 */
#include "sim/device.h"

#include <utility>

namespace velmora::sim {

Device::Device(const rules::RulesData& rules, std::string name, std::uint64_t seed)
    : name_(std::move(name)), table_(rules, false, seed) {}

std::vector<rules::TurnData> Device::playNext() {
  // The inbox must not be empty. The message is popped only after receive returns, because it is
  // passed by reference from within the queue.
  auto moves = std::visit([this](const auto& message) { return table_.receive(message); }, inbox_.front());
  inbox_.pop_front();
  return moves;
}

std::string Device::reconnect() {
  // Taken before the count goes up, since getId is built from it: "Merchant/1" is returned and
  // "Merchant/2" is the id from then on.
  std::string oldId = getId();
  ++connections_;
  inbox_.clear();
  return oldId;
}

void Device::sendGameData(const rules::GameData& message) {
  if (onSent) onSent(message);
  inbox_.emplace_back(message);
}

}  // namespace velmora::sim
