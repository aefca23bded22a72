/*
 * Connects hosts that live in one process. A dial looks the peer up in the Lan, makes one
 * Connection and hands an end to each side; a datagram is copied straight into the receivers of
 * the hosts. Listeners and receivers register with their host by raw pointer and take themselves
 * out when destroyed, so the host must outlive them.
 */
#include "lan/lan.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "lan/connection.h"

namespace velmora::lan {
namespace {

// The queue must not be empty. Moving the item out lets it hold streams, which have a single
// owner.
template <class Item>
Item takeFirst(std::deque<Item>& queue) {
  Item first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

// The entry in listeners_ lasts as long as this object, so destroying it frees the port. Streams
// not yet accepted go with it, and their callers then see a reset.
class Host::Listener final : public gs::Listener {
 public:
  Listener(Host& host, gs::Port port) : host_(host), port_(port) { host_.listeners_[port_] = this; }
  ~Listener() override { host_.listeners_.erase(port_); }

  void offer(std::unique_ptr<gs::Stream> stream) { waiting_.push_back(std::move(stream)); }
  std::unique_ptr<gs::Stream> accept() override { return waiting_.empty() ? nullptr : takeFirst(waiting_); }
  gs::Endpoint ownEnd() const override { return {host_.address_, port_}; }

 private:
  Host& host_;
  gs::Port port_;
  std::deque<std::unique_ptr<gs::Stream>> waiting_;
};

class Host::Dialer final : public gs::Dialer {
 public:
  Dialer(Host& host, gs::Endpoint peer) : host_(host), peer_(std::move(peer)) {}
  // Each call tries anew, and an empty result means that the dial still waits. Once it has
  // succeeded, another call would open a second connection.
  std::optional<gs::Opened<gs::Stream>> outcome() override { return host_.connectTo(peer_); }

 private:
  Host& host_;
  gs::Endpoint peer_;
};

class Host::Sender final : public gs::DatagramSender {
 public:
  explicit Sender(Host& host) : host_(host) {}
  void multicast(const gs::Endpoint& group, std::string_view text) override {
    host_.sendToAll(group.host, group.port, text);
  }
  void broadcast(gs::Port port, std::string_view text) override { host_.sendToAll(std::nullopt, port, text); }

 private:
  Host& host_;
};

class Host::Receiver final : public gs::DatagramReceiver {
 public:
  Receiver(Host& host, gs::Endpoint group) : host_(host), group_(std::move(group)) {
    host_.receivers_.push_back(this);
  }
  ~Receiver() override { std::erase(host_.receivers_, this); }

  void offer(const std::optional<std::string>& group, gs::Port port, const gs::Datagram& datagram) {
    // A broadcast names no group, so value_or compares the receiver's group with itself and only
    // the port decides.
    if (port != group_.port || group.value_or(group_.host) != group_.host) return;
    // Like a socket whose buffer is full, it drops what arrives until it has been read.
    if (bytesWaiting_ >= kBufferBytes) return;
    // The limit is tested before this is added, so the last datagram may pass it: at 1,000 bytes
    // each, the 213th still gets in and the 214th is dropped.
    bytesWaiting_ += cost(datagram);
    waiting_.push_back(datagram);
  }
  std::optional<gs::Datagram> receive() override {
    if (waiting_.empty()) return std::nullopt;
    // The cost must be taken off before takeFirst moves the text away.
    bytesWaiting_ -= cost(waiting_.front());
    return takeFirst(waiting_);
  }

 private:
  /// A socket's usual receive buffer, and what the system adds to each datagram in it.
  static constexpr std::size_t kBufferBytes = 212'992;
  static constexpr std::size_t kOverheadBytes = 768;

  static std::size_t cost(const gs::Datagram& datagram) { return datagram.text.size() + kOverheadBytes; }

  Host& host_;
  gs::Endpoint group_;
  std::deque<gs::Datagram> waiting_;
  std::size_t bytesWaiting_ = 0;
};

Host::Host(Lan& lan, std::string address) : lan_(lan), address_(std::move(address)) {}

Host::~Host() = default;

void Host::cutConnections() {
  breakConnections(std::errc::connection_reset, 0ms);
}

void Host::setSilent(bool silent) {
  silent_ = silent;
  if (silent) breakConnections(std::errc::timed_out, kSilenceLimit);
}

gs::Opened<gs::Listener> Host::listen(const gs::Endpoint& ownEnd) {
  // Port 0 asks for a free one, counted up from 40,000. Outgoing connections draw their own port
  // from the same counter.
  const gs::Port port = ownEnd.port != 0 ? ownEnd.port : nextFreePort_++;
  if (listeners_.contains(port)) return {.error = std::make_error_code(std::errc::address_in_use)};
  return {std::make_unique<Listener>(*this, port)};
}

std::unique_ptr<gs::Dialer> Host::dial(const gs::Endpoint& peer) {
  return std::make_unique<Dialer>(*this, peer);
}

gs::Opened<gs::DatagramSender> Host::openSender() {
  return {std::make_unique<Sender>(*this)};
}

gs::Opened<gs::DatagramReceiver> Host::openReceiver(const gs::Endpoint& group) {
  return {std::make_unique<Receiver>(*this, group)};
}

std::optional<gs::Opened<gs::Stream>> Host::connectTo(const gs::Endpoint& peer) {
  using Outcome = gs::Opened<gs::Stream>;
  const auto found = std::ranges::find(lan_.hosts_, peer.host, &Host::address_);
  if (found == lan_.hosts_.end()) return Outcome{.error = std::make_error_code(std::errc::host_unreachable)};
  Host& callee = **found;
  // This comes before the search for a listener, so a silent or deaf host leaves the dial waiting
  // and does not refuse it.
  if (silent_ || callee.silent_ || callee.deaf_) return std::nullopt;
  const auto listener = callee.listeners_.find(peer.port);
  if (listener == callee.listeners_.end()) {
    return Outcome{.error = std::make_error_code(std::errc::connection_refused)};
  }

  const auto connection = std::make_shared<Connection>(lan_.loop_);
  // Both hosts track the connection, so that cutting off either one breaks it.
  track(connection);
  callee.track(connection);
  const gs::Endpoint callerEnd{address_, nextFreePort_++};
  // The callee's end waits in the listener's queue, so the caller can write before anyone accepts.
  listener->second->offer(connection->open(Connection::Callee, peer, callerEnd));
  return Outcome{connection->open(Connection::Caller, callerEnd, peer)};
}

void Host::track(const std::shared_ptr<Connection>& connection) {
  // The streams own the connection and the host only watches it. Dropping the dead entries here
  // keeps the list from growing with every dial.
  std::erase_if(connections_, [](const auto& known) { return known.expired(); });
  connections_.push_back(connection);
}

void Host::breakConnections(std::errc error, Millis delay) {
  for (const auto& known : connections_) {
    if (const auto connection = known.lock()) connection->breakDown(error, delay);
  }
}

void Host::sendToAll(const std::optional<std::string>& group, gs::Port port, std::string_view text) {
  if (silent_) return;
  const gs::Datagram datagram{address_, std::string(text)};
  // The sending host is among these, so its own receivers hear the datagram too.
  for (const auto& host : lan_.hosts_) {
    if (host->silent_) continue;
    for (Receiver* receiver : host->receivers_) receiver->offer(group, port, datagram);
  }
}

Host& Lan::addHost() {
  return addHost(fmt::format("10.0.0.{}", hosts_.size() + 1));
}

Host& Lan::addHost(std::string address) {
  // Each host sits behind its own pointer, so the reference stays valid when the vector grows.
  return *hosts_.emplace_back(std::make_unique<Host>(*this, std::move(address)));
}

}  // namespace velmora::lan
