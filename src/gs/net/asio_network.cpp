/*
 * Carries out the network interfaces with non-blocking sockets that their callers poll. Opening a
 * socket may throw, and `AsioNetwork::open` turns that into an error value, while reads and writes
 * report codes brought into portable form. Only the dialer works asynchronously: its handlers run
 * inside `outcome`, so the result of an attempt appears only while a dialer is being asked. The
 * objects made here use the network's one Asio context, so the network must outlive them.
 */
#include "gs/net/asio_network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <array>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/multicast.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <utility>

namespace velmora::gs {
namespace {

using asio::ip::address_v4;
using asio::ip::tcp;
using asio::ip::udp;

/// Asio's codes are of its own category, which does not compare equal to `std::errc`.
std::error_code portable(const std::error_code& error) {
  // An empty socket or a full one is no failure: the caller sees zero bytes with no error and
  // tries again. This comes before the category conversion, which would otherwise report
  // would_block as an error.
  if (error == asio::error::would_block || error == asio::error::interrupted) return {};
  // An orderly close by the peer thus looks the same as a reset, as it does in `status`.
  if (error == asio::error::eof) return std::make_error_code(std::errc::connection_reset);
  if (error.category() == asio::system_category()) return {error.value(), std::generic_category()};
  return error;
}

template <class End>
Endpoint portable(const End& end) {
  return {end.address().to_string(), end.port()};
}

// For a socket bound to port 0 this yields the port that the system chose.
template <class Socket>
Endpoint ownEndOf(const Socket& socket) {
  std::error_code ignored;
  return portable(socket.local_endpoint(ignored));
}

/// A silent peer is given up after 25 seconds. A write just before that starts the count again, so it
/// is noticed within 50.
void watchForSilence(tcp::socket& socket) {
  // No probe count is set, since TCP_USER_TIMEOUT overrides it: probes go out after 10, 15 and 20
  // seconds of silence and the connection is dropped at 25. The same limit covers written data
  // that the peer does not acknowledge.
  constexpr int kFirstProbeSeconds = 10;
  constexpr int kProbeIntervalSeconds = 5;
  constexpr int kPatienceMillis = 25'000;
  const auto set = [&](int option, int value) {
    setsockopt(socket.native_handle(), IPPROTO_TCP, option, &value, sizeof value);
  };
  std::error_code ignored;
  socket.set_option(tcp::socket::keep_alive(true), ignored);
  set(TCP_KEEPIDLE, kFirstProbeSeconds);
  set(TCP_KEEPINTVL, kProbeIntervalSeconds);
  set(TCP_USER_TIMEOUT, kPatienceMillis);
}

class AsioStream final : public Stream {
 public:
  explicit AsioStream(tcp::socket socket) : socket_(std::move(socket)) {
    std::error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    watchForSilence(socket_);
  }

  /// Closing with input unread resets the connection, which would throw away the last writes.
  ~AsioStream() override {
    // At most 64 reads of 16,384 bytes, 1 MiB in all, so a peer that keeps sending cannot hold the
    // destructor up. It stops sooner once nothing is waiting.
    constexpr int kMostReads = 64;
    std::array<char, 16'384> unread;
    for (int i = 0; i < kMostReads && read(unread).bytes > 0; ++i) {
    }
  }

  Transfer read(std::span<char> buffer) override {
    std::error_code error;
    const std::size_t bytes = socket_.read_some(asio::buffer(buffer.data(), buffer.size()), error);
    return {bytes, portable(error)};
  }

  Transfer write(std::string_view bytes) override {
    std::error_code error;
    const std::size_t written = socket_.write_some(asio::buffer(bytes), error);
    return {written, portable(error)};
  }

  /// A peer that has closed, or reset the connection, is seen before what it sent has been read.
  std::error_code status() override {
    // The zero timeout makes this a mere look. POLLHUP and POLLERR are reported unasked, so only
    // POLLRDHUP is requested.
    pollfd watched{.fd = socket_.native_handle(), .events = POLLRDHUP};
    if (poll(&watched, 1, 0) <= 0 || (watched.revents & (POLLRDHUP | POLLHUP | POLLERR)) == 0) return {};
    return std::make_error_code(std::errc::connection_reset);
  }

  Endpoint ownEnd() const override { return ownEndOf(socket_); }
  Endpoint peerEnd() const override {
    std::error_code ignored;
    return portable(socket_.remote_endpoint(ignored));
  }

 private:
  tcp::socket socket_;
};

class AsioDialer final : public Dialer {
 public:
  AsioDialer(asio::io_context& io, const Endpoint& peer) : io_(io), attempt_(std::make_shared<Attempt>(io)) {
    std::error_code notAnAddress;
    const auto address = asio::ip::make_address(peer.host, notAnAddress);
    if (notAnAddress) {
      lookUp(attempt_, peer);
    } else {
      connect(attempt_, std::vector{tcp::endpoint(address, peer.port)});
    }
  }

  ~AsioDialer() override {
    std::error_code ignored;
    // Set for a lookup that has already succeeded and whose handler is queued, which the cancel
    // cannot call back: it must find a result here, or it would start a connect on a socket that
    // nobody wants any more.
    attempt_->result = asio::error::operation_aborted;
    attempt_->resolver.cancel();
    attempt_->socket.close(ignored);
  }

  std::optional<Opened<Stream>> outcome() override {
    // A context that has run out of work stays stopped, and `poll` would then run nothing for a
    // later attempt.
    io_.restart();
    io_.poll();
    if (!attempt_->result) return std::nullopt;
    if (*attempt_->result) return Opened<Stream>{.error = portable(*attempt_->result)};
    // The socket moves into the stream, so a success can be taken once only.
    return Opened<Stream>{std::make_unique<AsioStream>(std::move(attempt_->socket))};
  }

 private:
  /// Shared with Asio's handlers, which may run after the dialer has gone.
  struct Attempt {
    explicit Attempt(asio::io_context& io) : resolver(io), socket(io) {}
    tcp::resolver resolver;
    tcp::socket socket;
    std::optional<std::error_code> result;
  };

  static void lookUp(const std::shared_ptr<Attempt>& attempt, const Endpoint& peer) {
    const auto onFound = [attempt](std::error_code error, const tcp::resolver::results_type& found) {
      if (error) attempt->result = error;
      if (!attempt->result) connect(attempt, {found.begin(), found.end()});
    };
    attempt->resolver.async_resolve(peer.host, std::to_string(peer.port), tcp::resolver::numeric_service,
                                    onFound);
  }

  static void connect(const std::shared_ptr<Attempt>& attempt, const std::vector<tcp::endpoint>& peers) {
    // Tries the endpoints in turn until one connects; if none does, the error is that of the last.
    asio::async_connect(attempt->socket, peers,
                        [attempt](std::error_code error, const tcp::endpoint&) { attempt->result = error; });
  }

  asio::io_context& io_;
  std::shared_ptr<Attempt> attempt_;
};

class AsioListener final : public Listener {
 public:
  // Throws when the host is not a numeric address or the port cannot be bound.
  explicit AsioListener(asio::io_context& io, const Endpoint& ownEnd)
      : acceptor_(io, tcp::endpoint(asio::ip::make_address(ownEnd.host), ownEnd.port)) {
    acceptor_.non_blocking(true);
  }

  std::unique_ptr<Stream> accept() override {
    std::error_code error;
    tcp::socket socket = acceptor_.accept(error);
    // Nobody waiting and a failed accept look alike; either ends the server's accept loop until
    // its next poll.
    if (error) return nullptr;
    return std::make_unique<AsioStream>(std::move(socket));
  }

  Endpoint ownEnd() const override { return ownEndOf(acceptor_); }

 private:
  tcp::acceptor acceptor_;
};

class AsioSender final : public DatagramSender {
 public:
  /// Seekers connect to a datagram's source, so it must be the address that the listener is on.
  AsioSender(asio::io_context& io, const address_v4& ownAddress) : socket_(io, udp::endpoint(ownAddress, 0)) {
    // Without this the routing table would choose the interface for multicasts, which need not be
    // the one that has `ownAddress`.
    socket_.set_option(asio::ip::multicast::outbound_interface(ownAddress));
    socket_.non_blocking(true);
  }

  void multicast(const Endpoint& group, std::string_view text) override {
    std::error_code ignored;
    const auto address = asio::ip::make_address_v4(group.host, ignored);
    socket_.send_to(asio::buffer(text), {address, group.port}, 0, ignored);
  }

  void broadcast(Port port, std::string_view text) override {
    std::error_code ignored;
    socket_.set_option(udp::socket::broadcast(true), ignored);
    socket_.send_to(asio::buffer(text), {address_v4::broadcast(), port}, 0, ignored);
    socket_.set_option(udp::socket::broadcast(false), ignored);
  }

 private:
  udp::socket socket_;
};

class AsioReceiver final : public DatagramReceiver {
 public:
  AsioReceiver(asio::io_context& io, const Endpoint& group, const address_v4& ownAddress)
      : socket_(io, udp::v4()) {
    // Must precede the bind, on which it acts; it lets several receivers on one device share the
    // port.
    socket_.set_option(udp::socket::reuse_address(true));
    socket_.non_blocking(true);
    std::error_code error;
    socket_.bind({address_v4::any(), group.port}, error);
    if (error) {
      // Tried only when the wildcard address is refused; a failure here throws and reaches the
      // caller of `openReceiver` as an error.
      socket_.bind({ownAddress, group.port});
    } else {
      // Where the interface has no multicast, the broadcasts still arrive.
      const auto address = asio::ip::make_address_v4(group.host);
      socket_.set_option(asio::ip::multicast::join_group(address, ownAddress), error);
    }
  }

  std::optional<Datagram> receive() override {
    std::array<char, 512> text;
    udp::endpoint sender;
    std::error_code error;
    const std::size_t size = socket_.receive_from(asio::buffer(text), sender, 0, error);
    if (error) return std::nullopt;
    return Datagram{sender.address().to_string(), {text.data(), size}};
  }

 private:
  udp::socket socket_;
};

// Connecting a UDP socket sends nothing; it only makes the system pick a route and with it the
// local address. A missing route, or a peer that is not an IPv4 address, throws and so gives no
// address.
std::optional<address_v4> addressTowards(asio::io_context& io, const std::string& peer) {
  constexpr Port kPeerPort = 54613;
  try {
    udp::socket probe(io);
    probe.connect({asio::ip::make_address_v4(peer), kPeerPort});
    const address_v4 address = probe.local_endpoint().address().to_v4();
    return address.is_unspecified() ? std::nullopt : std::optional(address);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

std::optional<address_v4> firstInterfaceAddress() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return std::nullopt;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // Both up flags must be set and the loopback flag clear: a running loopback keeps its extra
    // bit after the mask and so differs from `kUp`.
    const bool usable = (entry->ifa_flags & (kUp | IFF_LOOPBACK)) == kUp;
    if (usable && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
      return address_v4(ntohl(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr));
    }
  }
  return std::nullopt;
}

class AsioNetwork final : public Network {
 public:
  explicit AsioNetwork(std::string routePeer) : routePeer_(std::move(routePeer)) {}

  std::string getIP() override { return ownAddress().to_string(); }
  Opened<Listener> listen(const Endpoint& ownEnd) override { return open<Listener, AsioListener>(ownEnd); }
  std::unique_ptr<Dialer> dial(const Endpoint& peer) override {
    return std::make_unique<AsioDialer>(io_, peer);
  }
  Opened<DatagramSender> openSender() override { return open<DatagramSender, AsioSender>(ownAddress()); }
  Opened<DatagramReceiver> openReceiver(const Endpoint& group) override {
    return open<DatagramReceiver, AsioReceiver>(group, ownAddress());
  }

 private:
  // Worked out anew at each call, so a sender or receiver opened after the device has changed
  // networks uses the new address.
  address_v4 ownAddress() {
    if (const auto routed = addressTowards(io_, routePeer_)) return *routed;
    return firstInterfaceAddress().value_or(address_v4::loopback());
  }

  template <class Interface, class Socket, class... Args>
  Opened<Interface> open(const Args&... args) {
    try {
      return {std::make_unique<Socket>(io_, args...)};
    } catch (const std::system_error& failure) {
      return {.error = portable(failure.code())};
    }
  }

  std::string routePeer_;
  asio::io_context io_;
};

}  // namespace

std::unique_ptr<Network> makeAsioNetwork(std::string routePeer) {
  return std::make_unique<AsioNetwork>(std::move(routePeer));
}

}  // namespace velmora::gs
