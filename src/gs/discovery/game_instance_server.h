/// A server's network side: it accepts connections and tells the local network that it is there.
#pragma once

#include <functional>
#include <memory>
#include <system_error>

#include "gs/utils.h"

namespace velmora::gs {

/// Destroying it stops both and frees the port. The connections it has handed over stay open.
class gameInstanceServer {
 public:
  using ClientHandler = std::function<void(std::unique_ptr<Stream>)>;

  gameInstanceServer(Environment environment, ClientHandler handleClient);

  /// Starts accepting, or says why it cannot.
  std::error_code connect(const Endpoint& ownEnd);
  /// Where it listens, after a successful `connect`.
  Endpoint ownEnd() const { return socket_->ownEnd(); }

  void advertiseServer();
  void stopServerAdvertise();

 private:
  void acceptWaiting();
  void advertise();

  Environment environment_;
  ClientHandler handleClient_;
  std::unique_ptr<Listener> socket_;
  std::unique_ptr<DatagramSender> advertiser_;
  Timer serverPulse_;
  Timer advertisePulse_;
};

}  // namespace velmora::gs
