/// The sockets that network play needs. Nothing here ever waits: the event loop polls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace velmora::gs {

using Port = std::uint16_t;

struct Endpoint {
  std::string host;
  Port port = 0;

  bool operator==(const Endpoint&) const = default;
};

/// No bytes and no error means "not now". A peer that has closed is `std::errc::connection_reset`, and
/// one that has stopped answering is `std::errc::timed_out`.
struct Transfer {
  std::size_t bytes = 0;
  std::error_code error;
};

/// A socket, or the reason why there is none.
template <class Socket>
struct Opened {
  std::unique_ptr<Socket> socket;
  std::error_code error;
};

/// A TCP connection. Destroying it closes it; what it has accepted for writing still goes out.
class Stream {
 public:
  virtual ~Stream() = default;
  virtual Transfer read(std::span<char> buffer) = 0;
  virtual Transfer write(std::string_view bytes) = 0;
  /// Whether the peer has closed or the connection has failed, as `read` would tell once all that waits has
  /// been read; nothing that waits is taken.
  virtual std::error_code status() = 0;
  virtual Endpoint ownEnd() const = 0;
  /// Whom the connection is with.
  virtual Endpoint peerEnd() const = 0;
};

/// A connect under way. Destroying it gives up.
class Dialer {
 public:
  virtual ~Dialer() = default;
  /// Nothing until the connect has succeeded or failed.
  virtual std::optional<Opened<Stream>> outcome() = 0;
};

class Listener {
 public:
  virtual ~Listener() = default;
  /// Null when no connection is waiting.
  virtual std::unique_ptr<Stream> accept() = 0;
  virtual Endpoint ownEnd() const = 0;
};

/// Sends UDP datagrams from the device's own address. A failure is silent.
class DatagramSender {
 public:
  virtual ~DatagramSender() = default;
  virtual void multicast(const Endpoint& group, std::string_view text) = 0;
  virtual void broadcast(Port port, std::string_view text) = 0;
};

struct Datagram {
  std::string sender;
  std::string text;
};

class DatagramReceiver {
 public:
  virtual ~DatagramReceiver() = default;
  virtual std::optional<Datagram> receive() = 0;
};

/// One device's access to the network. It must outlive the sockets it makes.
class Network {
 public:
  virtual ~Network() = default;

  /// The IPv4 address at which the other devices reach this one.
  virtual std::string getIP() = 0;
  /// Port 0 takes any free port.
  virtual Opened<Listener> listen(const Endpoint& ownEnd) = 0;
  /// The host is an address or a name.
  virtual std::unique_ptr<Dialer> dial(const Endpoint& peer) = 0;
  virtual Opened<DatagramSender> openSender() = 0;
  /// Hears the multicast group and broadcasts to its port, which it shares with other programs.
  virtual Opened<DatagramReceiver> openReceiver(const Endpoint& group) = 0;
};

}  // namespace velmora::gs
