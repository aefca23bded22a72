/// The lobby's chat, shared fairly among those who speak in it.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "gs/net/line_channel.h"

namespace velmora::gs {

/// Every client in the lobby is sent every line, and each of them is written one line a poll, so the lobby
/// passes on one line a poll in all, and what it cannot pass on at once waits here. Each sender holds at most
/// `kWaitingPerSender` of the waiting lines, a newer one pushing out its oldest, and the line that has waited
/// longest leaves first. A sender at the limit of its pace keeps pushing out its own lines, so that they are
/// never old, while a person who says a line and waits is passed on next, however many chat at the limit.
class LobbyChat {
 public:
  static constexpr std::size_t kWaitingPerSender = 2;
  /// Past it, a line takes the place of the oldest line of one who holds the most; when every sender holds
  /// one, it is left out.
  static constexpr std::size_t kMaxWaiting = 256;

  void offer(const std::string& sender, SharedLine line);
  /// The line to pass on now, if one waits and none was passed on in the last poll.
  std::optional<SharedLine> next(Millis now);
  /// When `next` may give a line again; none while nothing waits.
  std::optional<Millis> nextAt() const;

 private:
  struct Waiting {
    std::string sender;
    SharedLine line;
  };
  void pushOutOldestOf(const std::string& sender);

  /// Oldest first.
  std::vector<Waiting> waiting_;
  /// How many of them each sender holds.
  std::map<std::string, std::size_t> held_;
  Millis passedOnAt_{-kPollPeriod};
};

}  // namespace velmora::gs
