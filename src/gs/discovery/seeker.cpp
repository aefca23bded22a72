#include "gs/discovery/seeker.h"

#include <optional>
#include <utility>

#include "gs/net/line_channel.h"
#include "gs/protocol/constants.h"

namespace velmora::gs {
namespace {

/// More than a socket holds, yet an end to the poll when datagrams come faster than they are read.
constexpr int kMostDatagramsPerPoll = 1024;

}  // namespace

std::error_code Seeker::start(FoundHandler onFound) {
  stop();
  auto [socket, error] = network_.openReceiver({kDiscoveryGroup, kDiscoveryPort});
  if (error) return error;
  localSocketListener_ = std::move(socket);
  findServerPulse_ = loop_.every(kPollPeriod, [this, onFound = std::move(onFound)] { poll(onFound); });
  return {};
}

void Seeker::stop() {
  findServerPulse_.cancel();
  localSocketListener_.reset();
}

void Seeker::poll(const FoundHandler& onFound) {
  std::optional<std::string> found;
  for (int i = 0; i < kMostDatagramsPerPoll; ++i) {
    const auto datagram = localSocketListener_->receive();
    if (!datagram) break;
    if (datagram->text == kGameKey) found = datagram->sender;
  }
  if (!found) return;
  stop();
  onFound(*found);
}

}  // namespace velmora::gs
