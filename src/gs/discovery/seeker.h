/// Listens for a host that advertises a game on the local network.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::gs {

/// A search hands over the hosts it heard in the order in which to try them, and takes every host it hands
/// over as tried. Searching again after they have all failed puts those tried before behind every other.
class Seeker {
 public:
  using FoundHandler = std::function<void(const std::vector<std::string>& addresses)>;

  /// A host that has been tried already is handed over again only once the seeker has listened this long
  /// without hearing another: long enough for a host's datagrams to pass a flood, short beside the time a
  /// try of a dead address takes.
  static constexpr Millis kRetryListen = std::chrono::seconds(2);

  Seeker(EventLoop& loop, Network& network) : loop_(loop), network_(network) {}

  /// Searches with no time limit and forgets the hosts tried before. It ends once it has listened for a
  /// whole advertising period since it first heard a host not yet tried, so that it hands over every host
  /// that advertises: the last heard first, then those tried before, the longest ago first. An error means
  /// that it cannot search at all.
  std::error_code start(FoundHandler onFound);
  /// Searches once more for the handler of the last `start`, keeping what was tried.
  std::error_code searchAgain();
  /// Ends a search. What was tried is kept for `searchAgain`.
  void stop();

 private:
  void poll();
  void hear(const std::string& address);
  bool wasTried(const std::string& address) const;
  bool heardEnough() const;
  void handOver();

  EventLoop& loop_;
  Network& network_;
  FoundHandler onFound_;
  std::unique_ptr<DatagramReceiver> localSocketListener_;
  Timer findServerPulse_;
  /// This search's hosts, the last heard first.
  std::vector<std::string> heard_;
  std::optional<Millis> firstHeardAt_;
  std::optional<Millis> firstUntriedHeardAt_;
  /// Every host handed over since `start`, the longest ago first.
  std::vector<std::string> tried_;
};

}  // namespace velmora::gs
