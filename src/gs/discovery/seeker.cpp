#include "gs/discovery/seeker.h"

#include <algorithm>
#include <utility>

#include "gs/net/line_channel.h"
#include "gs/protocol/constants.h"

namespace velmora::gs {
namespace {

/// More than a socket holds, yet an end to the poll when datagrams come faster than they are read.
constexpr int kMostDatagramsPerPoll = 1024;
/// While other datagrams arrive the socket is read this often, so that a flood does not fill it between
/// two polls and leave no room for a host's. It is no divisor of the advertising period: a host's
/// datagrams then meet every moment of the cycle, not only the one at which the socket is full.
constexpr Millis kBusyPollPeriod = 7ms;
/// A poll that reads this many datagrams, even all of them adverts, finds the network so busy: the socket
/// holds a few hundred, which a crowd of hosts fills between two usual polls.
constexpr int kBusyPollDatagrams = 64;

}  // namespace

std::error_code Seeker::start(FoundHandler onFound) {
  onFound_ = std::move(onFound);
  tried_.clear();
  return searchAgain();
}

std::error_code Seeker::searchAgain() {
  stop();
  auto [socket, error] = network_.openReceiver({kDiscoveryGroup, kDiscoveryPort});
  if (error) return error;
  localSocketListener_ = std::move(socket);
  findServerPulse_ = loop_.after(kPollPeriod, [this] { poll(); });
  return {};
}

void Seeker::stop() {
  findServerPulse_.cancel();
  localSocketListener_.reset();
  heard_.clear();
  firstHeardAt_.reset();
  firstUntriedHeardAt_.reset();
}

void Seeker::poll() {
  bool busy = false;
  int read = 0;
  for (; read < kMostDatagramsPerPoll; ++read) {
    const auto datagram = localSocketListener_->receive();
    if (!datagram) break;
    if (datagram->text == kGameKey) {
      hear(datagram->sender);
    } else {
      busy = true;
    }
  }
  busy |= read >= kBusyPollDatagrams;
  if (heardEnough()) return handOver();
  findServerPulse_ = loop_.after(busy ? kBusyPollPeriod : kPollPeriod, [this] { poll(); });
}

void Seeker::hear(const std::string& address) {
  const Millis now = loop_.now();
  if (!firstHeardAt_) firstHeardAt_ = now;
  if (!firstUntriedHeardAt_ && !wasTried(address)) firstUntriedHeardAt_ = now;
  std::erase(heard_, address);
  heard_.insert(heard_.begin(), address);
}

bool Seeker::wasTried(const std::string& address) const {
  return std::ranges::find(tried_, address) != tried_.end();
}

bool Seeker::heardEnough() const {
  const Millis now = loop_.now();
  return (firstUntriedHeardAt_ && now - *firstUntriedHeardAt_ >= kAdvertisePeriod) ||
         (firstHeardAt_ && now - *firstHeardAt_ >= kRetryListen);
}

void Seeker::handOver() {
  const auto heard = [this](const std::string& host) {
    return std::ranges::find(heard_, host) != heard_.end();
  };
  std::vector<std::string> found;
  std::ranges::copy_if(heard_, std::back_inserter(found),
                       [this](const auto& host) { return !wasTried(host); });
  std::ranges::copy_if(tried_, std::back_inserter(found), heard);
  std::erase_if(tried_, heard);
  tried_.insert(tried_.end(), found.begin(), found.end());
  const FoundHandler onFound = onFound_;
  stop();
  onFound(found);
}

}  // namespace velmora::gs
