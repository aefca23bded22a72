/*
 * Moves bytes between two ends through queues in memory. Both End objects share one Connection;
 * each writes to its own side's queue and reads from the other's. Nothing blocks: a call moves
 * what it can now, or returns the error that errorAfter finds for the incoming direction.
 */
#include "lan/connection.h"

#include <algorithm>
#include <utility>

namespace velmora::lan {

class Connection::End final : public gs::Stream {
 public:
  End(std::shared_ptr<Connection> connection, Side side, gs::Endpoint ownEnd, gs::Endpoint peerEnd)
      : connection_(std::move(connection)),
        out_(connection_->directions_[side]),
        in_(connection_->directions_[side == Caller ? Callee : Caller]),
        ownEnd_(std::move(ownEnd)),
        peerEnd_(std::move(peerEnd)) {}
  // After a breakdown the close is not marked, so the peer learns of the end only when the delay
  // has passed.
  ~End() override { out_.closed = !connection_->breakdown_; }

  gs::Transfer read(std::span<char> buffer) override { return connection_->read(in_, buffer); }
  gs::Transfer write(std::string_view bytes) override { return connection_->write(out_, in_, bytes); }
  std::error_code status() override { return connection_->errorAfter(in_); }
  gs::Endpoint ownEnd() const override { return ownEnd_; }
  gs::Endpoint peerEnd() const override { return peerEnd_; }

 private:
  std::shared_ptr<Connection> connection_;
  Direction& out_;
  Direction& in_;
  gs::Endpoint ownEnd_;
  gs::Endpoint peerEnd_;
};

std::unique_ptr<gs::Stream> Connection::open(Side side, gs::Endpoint ownEnd, gs::Endpoint peerEnd) {
  return std::make_unique<End>(shared_from_this(), side, std::move(ownEnd), std::move(peerEnd));
}

void Connection::breakDown(std::errc error, Millis delay) {
  const Millis noticedAt = loop_.now() + delay;
  // The earlier notice wins: a time-out due at 25 s gives way to a reset at 10 s, but not the
  // reverse.
  if (!breakdown_ || noticedAt < breakdown_->noticedAt) breakdown_ = Breakdown{error, noticedAt};
  for (Direction& direction : directions_) direction.bytes.clear();
}

gs::Transfer Connection::read(Direction& in, std::span<char> buffer) const {
  // Waiting bytes come before the error, so what was sent before a close can still be read.
  if (in.bytes.empty()) return {.error = errorAfter(in)};
  const std::size_t count = in.bytes.copy(buffer.data(), buffer.size());
  in.bytes.erase(0, count);
  return {count};
}

gs::Transfer Connection::write(Direction& out, const Direction& in, std::string_view bytes) const {
  if (const auto error = errorAfter(in)) return {.error = error};
  // Until the breakdown is noticed, writes seem to succeed, though the bytes are lost.
  if (breakdown_) return {bytes.size()};
  // The queue never exceeds kBufferBytes, so the subtraction cannot wrap: with 262,000 bytes held,
  // 144 more fit.
  const std::size_t count = std::min(bytes.size(), kBufferBytes - out.bytes.size());
  out.bytes.append(bytes, 0, count);
  return {count};
}

std::error_code Connection::errorAfter(const Direction& in) const {
  if (in.closed) return std::make_error_code(std::errc::connection_reset);
  if (breakdown_ && loop_.now() >= breakdown_->noticedAt) return std::make_error_code(breakdown_->error);
  return {};
}

}  // namespace velmora::lan
