/// Listens for a host that advertises a game on the local network.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::gs {

class Seeker {
 public:
  using FoundHandler = std::function<void(const std::string& address)>;

  Seeker(EventLoop& loop, Network& network) : loop_(loop), network_(network) {}

  /// Searches with no time limit and ends at the first poll that hears a host: the last one heard, when
  /// there are several. An error means that it cannot search at all.
  std::error_code start(FoundHandler onFound);
  void stop();

 private:
  void poll(const FoundHandler& onFound);

  EventLoop& loop_;
  Network& network_;
  std::unique_ptr<DatagramReceiver> localSocketListener_;
  Timer findServerPulse_;
};

}  // namespace velmora::gs
