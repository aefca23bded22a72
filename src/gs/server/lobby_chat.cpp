/*
 * Queues chat lines in order of arrival and hands them out one at a time, while a count per sender
 * decides who gives way when room runs out. Queue and counts change together, so a sender with
 * nothing waiting has no entry.
 */
#include "gs/server/lobby_chat.h"

#include <algorithm>
#include <utility>

namespace velmora::gs {

void LobbyChat::offer(const std::string& sender, SharedLine line) {
  const auto held = held_.find(sender);
  if (held != held_.end() && held->second >= kWaitingPerSender) {
    pushOutOldestOf(sender);
  } else if (waiting_.size() >= kMaxWaiting) {
    // A full queue means that some sender holds a line, so there is an entry to find; equal counts
    // yield the first by name.
    const auto most = std::ranges::max_element(held_, {}, [](const auto& entry) { return entry.second; });
    if (most->second <= 1) return;
    pushOutOldestOf(std::string(most->first));
  }
  ++held_[sender];
  waiting_.push_back({sender, std::move(line)});
}

std::optional<SharedLine> LobbyChat::next(Millis now) {
  if (waiting_.empty() || now < passedOnAt_ + kPollPeriod) return std::nullopt;
  passedOnAt_ = now;
  Waiting first = std::move(waiting_.front());
  waiting_.erase(waiting_.begin());
  if (--held_[first.sender] == 0) held_.erase(first.sender);
  return std::move(first.line);
}

std::optional<Millis> LobbyChat::nextAt() const {
  if (waiting_.empty()) return std::nullopt;
  return passedOnAt_ + kPollPeriod;
}

void LobbyChat::pushOutOldestOf(const std::string& sender) {
  waiting_.erase(
      std::ranges::find_if(waiting_, [&](const Waiting& waiting) { return waiting.sender == sender; }));
  if (--held_[sender] == 0) held_.erase(sender);
}

}  // namespace velmora::gs
