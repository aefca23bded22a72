/// Listens for a host that advertises a game on the local network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::gs {

class Seeker {
 public:
  /// The hosts heard, the last one heard first.
  using FoundHandler = std::function<void(const std::vector<std::string>& addresses)>;

  Seeker(EventLoop& loop, Network& network) : loop_(loop), network_(network) {}

  /// Searches with no time limit, and ends once it has listened for a whole advertising period since it
  /// first heard a host, so that it hands over every host that advertises. An error means that it cannot
  /// search at all.
  std::error_code start(FoundHandler onFound);
  void stop();

 private:
  void poll();
  void hear(const std::string& address);

  EventLoop& loop_;
  Network& network_;
  FoundHandler onFound_;
  std::unique_ptr<DatagramReceiver> localSocketListener_;
  Timer findServerPulse_;
  std::vector<std::string> heard_;
  Millis firstHeardAt_{};
};

}  // namespace velmora::gs
