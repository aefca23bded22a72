/// The client's TCP connection, from the connect to the close.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <system_error>

#include "base/json_fwd.h"
#include "base/lifetime.h"
#include "gs/net/line_channel.h"
#include "gs/utils.h"

namespace velmora::gs {

class ServerLink {
 public:
  /// They are called from the poll, and may destroy the link. After `onFailure` it does nothing more.
  struct Handlers {
    Callback onOpen;
    std::function<void(const Json&)> onMessage;
    std::function<void(std::error_code)> onFailure;
  };

  static constexpr Millis kConnectLimit = 5s;

  ServerLink(const Environment& environment, const Endpoint& server, const Handlers& handlers);
  /// Writes what is queued, as far as the socket takes it, and closes.
  ~ServerLink();

  bool isOpen() const { return channel_.has_value(); }
  /// Only while it is open.
  void send(const Json& message);

 private:
  void awaitConnection(const Handlers& handlers);
  void tick(const Handlers& handlers);
  void fail(const Handlers& handlers, std::error_code error);

  EventLoop& loop_;
  Millis giveUpAt_;
  std::unique_ptr<Dialer> dialer_;
  std::optional<LineChannel> channel_;
  Timer process_timer_;
  Lifetime lifetime_;
};

}  // namespace velmora::gs
