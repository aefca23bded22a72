/// A TCP connection in memory: two byte queues, and the ways in which a real one ends.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::lan {

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  enum Side { Caller, Callee };
  /// What one direction holds before writes are taken only in part.
  static constexpr std::size_t kBufferBytes = 256 * 1024;

  explicit Connection(const EventLoop& loop) : loop_(loop) {}

  std::unique_ptr<gs::Stream> open(Side side, gs::Endpoint ownEnd, gs::Endpoint peerEnd = {});
  /// Nothing more gets through, and after the delay both ends report the error.
  void breakDown(std::errc error, Millis delay);

 private:
  class End;
  struct Direction {
    std::string bytes;
    bool closed = false;
  };
  struct Breakdown {
    std::errc error;
    Millis noticedAt;
  };

  gs::Transfer read(Direction& in, std::span<char> buffer) const;
  gs::Transfer write(Direction& out, const Direction& in, std::string_view bytes) const;
  std::error_code errorAfter(const Direction& in) const;

  const EventLoop& loop_;
  /// By the side that writes.
  std::array<Direction, 2> directions_;
  std::optional<Breakdown> breakdown_;
};

}  // namespace velmora::lan
