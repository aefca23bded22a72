/*
 * Carries bytes between a stream and two strings: what the stream has yet to take, and what has
 * arrived but is not yet split into lines.
 */
#include "lan/raw_peer.h"

#include <array>

namespace velmora::lan {

RawPeer::RawPeer(gs::Network& network, const gs::Endpoint& server) {
  // A dial that still waits, as to a deaf host, has no outcome, and value() throws.
  auto [socket, error] = network.dial(server)->outcome().value();
  if (error) throw std::system_error(error);
  stream_ = std::move(socket);
}

std::optional<std::string> RawPeer::nextLine() {
  constexpr std::string_view kLineEnd = "\r\n";
  pump();
  const std::size_t end = received_.find(kLineEnd);
  if (end == std::string::npos) return std::nullopt;
  std::string line = received_.substr(0, end);
  received_.erase(0, end + kLineEnd.size());
  return line;
}

bool RawPeer::isClosed() const {
  return closed_ || static_cast<bool>(stream_->status());
}

void RawPeer::send() {
  unsent_.erase(0, stream_->write(unsent_).bytes);
}

void RawPeer::pump() {
  send();
  std::array<char, 4096> buffer;
  gs::Transfer read;
  do {
    read = stream_->read(buffer);
    received_.append(buffer.data(), read.bytes);
  } while (read.bytes > 0);
  // The error of the last, empty read tells an end from a mere pause.
  closed_ = static_cast<bool>(read.error);
}

}  // namespace velmora::lan
