#include "platform/net/loopback_listener.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <list>
#include <optional>
#include <utility>

namespace velmora::platform {
namespace {

using asio::ip::tcp;

constexpr Millis kPollInterval{50};
constexpr std::size_t kMaxRequestBytes = 16384;
/// Browsers open spare connections and leave them idle; the oldest make room.
constexpr std::size_t kMaxConnections = 16;

struct Connection {
  tcp::socket socket;
  std::string received;

  // The blank line ends the headers; a body is not waited for.
  bool hasWholeRequest() const { return received.find("\r\n\r\n") != std::string::npos; }

  /// Takes what has arrived. False when no request can come of it any more.
  bool read() {
    std::array<char, 4096> bytes{};
    asio::error_code error;
    // read_some() fails with would_block when nothing more is there, which ends the loop and keeps
    // the connection. One that has closed or passed the limit stays only if its request is already
    // whole.
    while (!error && received.size() <= kMaxRequestBytes) {
      received.append(bytes.data(), socket.read_some(asio::buffer(bytes), error));
    }
    return error == asio::error::would_block || hasWholeRequest();
  }

  void answer(const std::string& page) {
    const std::string reply = fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n"
        "Cache-Control: no-store\r\nConnection: close\r\n\r\n{}",
        page.empty() ? "404 Not Found" : "200 OK", page.size(), page);
    asio::error_code ignored;  // A browser that has gone needs no page.
    asio::write(socket, asio::buffer(reply), ignored);
  }
};

std::optional<LoopbackRequest> parseGet(std::string_view request) {
  constexpr std::string_view kMethod = "GET ";
  if (!request.starts_with(kMethod)) return std::nullopt;
  request.remove_prefix(kMethod.size());
  // "GET /login?code=7 HTTP/1.1" gives the target "/login?code=7", the path "/login" and the field
  // code = 7.
  const std::string_view target = request.substr(0, request.find_first_of(" \r"));
  return LoopbackRequest{std::string(target.substr(0, target.find('?'))), queryOf(target)};
}

class AsioListener final : public LoopbackListener {
 public:
  /// Throws when the port cannot be had.
  AsioListener(EventLoop& loop, Handler handler, int port)
      : handler_(std::move(handler)),
        acceptor_(*context_, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}),
        poll_(loop.every(kPollInterval, [this] { poll(); })) {
    acceptor_.non_blocking(true);
  }

  std::string origin() const override {
    // Asked of the socket, since port 0 lets the system choose.
    return fmt::format("http://127.0.0.1:{}", acceptor_.local_endpoint().port());
  }

 private:
  void poll() {
    acceptConnections();
    connections_.remove_if([](Connection& connection) { return !connection.read(); });
    const auto ready = std::ranges::find_if(connections_, &Connection::hasWholeRequest);
    // Others that are ready wait for the next turn.
    if (ready == connections_.end()) return;

    // The handler may destroy this listener, so all that the answer needs is taken out first.
    const auto context = context_;
    const Handler handler = handler_;
    // Its socket needs the io_context, which the local copy above keeps alive.
    Connection connection = std::move(*ready);
    connections_.erase(ready);
    const auto request = parseGet(connection.received);
    // A request that is no GET gets the empty page, and so a 404.
    connection.answer(request ? handler(*request) : "");
  }

  void acceptConnections() {
    // Ends when accept() reports an error, which includes that nobody is waiting.
    for (asio::error_code error; !error;) {
      tcp::socket socket = acceptor_.accept(error);
      if (!error) socket.non_blocking(true, error);
      if (!error) connections_.push_back({std::move(socket), {}});
      if (connections_.size() > kMaxConnections) connections_.pop_front();
    }
  }

  Handler handler_;
  // Declared before the acceptor and the connections, whose sockets must be gone before it is.
  std::shared_ptr<asio::io_context> context_ = std::make_shared<asio::io_context>();
  tcp::acceptor acceptor_;
  std::list<Connection> connections_;
  Timer poll_;
};

}  // namespace

std::unique_ptr<LoopbackListener> LoopbackListener::open(EventLoop& loop, Handler handler, int port) {
  try {
    return std::make_unique<AsioListener>(loop, std::move(handler), port);
  } catch (const asio::system_error&) {
    return nullptr;
  }
}

}  // namespace velmora::platform
