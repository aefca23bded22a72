/// One end of a connection worked by hand, for playing a client or a server line by line.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gs/net/network.h"

namespace velmora::lan {

class RawPeer {
 public:
  explicit RawPeer(std::unique_ptr<gs::Stream> stream) : stream_(std::move(stream)) {}
  /// Connects on the simulated network, where a connect never has to wait.
  RawPeer(gs::Network& network, const gs::Endpoint& server);

  /// What the socket does not take now goes at the next write or read. It reads nothing, so that a peer that
  /// is meant to read nothing may still send.
  void write(std::string_view bytes) {
    unsent_ += bytes;
    send();
  }
  void say(std::string_view line) { write(std::string(line) + "\r\n"); }

  /// The next line that has arrived, without its CR LF.
  std::optional<std::string> nextLine();
  /// True once the other end has closed; its last lines may still be waiting here. Asking reads nothing, so
  /// that a peer that is meant to read nothing stays one.
  bool isClosed() const;

 private:
  void send();
  void pump();

  std::unique_ptr<gs::Stream> stream_;
  std::string unsent_;
  std::string received_;
  bool closed_ = false;
};

}  // namespace velmora::lan
