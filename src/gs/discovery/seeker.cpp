#include "gs/discovery/seeker.h"

#include <utility>

#include "gs/net/line_channel.h"
#include "gs/protocol/constants.h"

namespace velmora::gs {
namespace {

/// More than a socket holds, yet an end to the poll when datagrams come faster than they are read.
constexpr int kMostDatagramsPerPoll = 1024;
/// A host advertises once a poll period.
constexpr Millis kAdvertisePeriod = kPollPeriod;
/// While other datagrams arrive the socket is read this often, so that a flood does not fill it between
/// two polls and leave no room for a host's. It is no divisor of the advertising period: a host's
/// datagrams then meet every moment of the cycle, not only the one at which the socket is full.
constexpr Millis kBusyPollPeriod = 7ms;

}  // namespace

std::error_code Seeker::start(FoundHandler onFound) {
  stop();
  auto [socket, error] = network_.openReceiver({kDiscoveryGroup, kDiscoveryPort});
  if (error) return error;
  localSocketListener_ = std::move(socket);
  onFound_ = std::move(onFound);
  findServerPulse_ = loop_.after(kPollPeriod, [this] { poll(); });
  return {};
}

void Seeker::stop() {
  findServerPulse_.cancel();
  localSocketListener_.reset();
  heard_.clear();
}

void Seeker::poll() {
  bool busy = false;
  for (int i = 0; i < kMostDatagramsPerPoll; ++i) {
    const auto datagram = localSocketListener_->receive();
    if (!datagram) break;
    if (datagram->text == kGameKey) {
      hear(datagram->sender);
    } else {
      busy = true;
    }
  }
  if (!heard_.empty() && loop_.now() - firstHeardAt_ >= kAdvertisePeriod) {
    const std::vector<std::string> found = std::move(heard_);
    const FoundHandler onFound = std::move(onFound_);
    stop();
    return onFound(found);
  }
  findServerPulse_ = loop_.after(busy ? kBusyPollPeriod : kPollPeriod, [this] { poll(); });
}

void Seeker::hear(const std::string& address) {
  if (heard_.empty()) firstHeardAt_ = loop_.now();
  std::erase(heard_, address);
  heard_.insert(heard_.begin(), address);
}

}  // namespace velmora::gs
