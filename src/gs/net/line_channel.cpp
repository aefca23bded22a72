#include "gs/net/line_channel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora::gs {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kReadBytes = 4096;

std::size_t beyondFree(std::size_t bytes, std::size_t free) {
  return bytes > free ? bytes - free : 0;
}

}  // namespace

bool LineRoom::take(std::size_t bytes, std::size_t holding, const LineRoom& asking) {
  // Each reclaim ends a channel that held some of this room, so it frees room or says it cannot.
  while (held_ + bytes > bytes_) {
    if (!reclaim_ || !reclaim_(asking, holding)) return false;
  }
  if (whole_ && !whole_->take(bytes, holding, asking)) return false;
  held_ += bytes;
  return true;
}

void LineRoom::giveBack(std::size_t bytes) {
  held_ -= bytes;
  if (whole_) whole_->giveBack(bytes);
}

LineChannel::~LineChannel() {
  if (rooms_.lines) rooms_.lines->giveBack(fromRoom_);
  if (rooms_.sendQueue) rooms_.sendQueue->giveBack(fromQueueRoom_);
}

std::optional<std::string> LineChannel::readLine() {
  if (failure_) return std::nullopt;
  // The socket is left alone while a line is at hand, so a flood backs up at its sender.
  std::size_t end = received_.find('\n');
  while (end == std::string::npos && received_.size() < lineLimit_ + kLineEnd.size()) {
    const std::size_t searched = received_.size();
    if (!receiveMore()) return std::nullopt;
    end = received_.find('\n', searched);
  }
  if (end >= lineLimit_ + kLineEnd.size()) {
    failure_ = std::make_error_code(std::errc::message_size);
    return std::nullopt;
  }

  std::string line = std::exchange(received_, received_.substr(end + 1));
  settleRoom();
  line.resize(end);
  std::erase(line, '\r');
  return line;
}

bool LineChannel::receiveMore() {
  std::array<char, kReadBytes> buffer;
  if (!makeRoom(buffer.size())) {
    failure_ = std::make_error_code(std::errc::not_enough_memory);
    return false;
  }
  const Transfer read = stream_->read(buffer);
  received_.append(buffer.data(), read.bytes);
  // A socket tells its error once, so a write may have taken it.
  if (read.bytes == 0) failure_ = writeFailure_ == std::errc::timed_out ? writeFailure_ : read.error;
  return read.bytes > 0;
}

bool LineChannel::makeRoom(std::size_t more) {
  const std::size_t needed = received_.size() + more;
  if (needed <= received_.capacity()) return true;
  const std::size_t grown = std::max(needed, 2 * received_.capacity());
  if (rooms_.lines) {
    const std::size_t taking = beyondFree(grown, kFreeLineBytes) - fromRoom_;
    if (!rooms_.lines->take(taking)) return false;
    fromRoom_ += taking;
  }
  received_.reserve(grown);
  return true;
}

void LineChannel::settleRoom() {
  if (!rooms_.lines) return;
  const std::size_t kept = beyondFree(received_.capacity(), kFreeLineBytes);
  rooms_.lines->giveBack(fromRoom_ - kept);
  fromRoom_ = kept;
}

bool LineChannel::settleQueueRoom() {
  if (!rooms_.sendQueue) return true;
  const std::size_t needed = beyondFree(queuedBytes_, kFreeQueuedBytes);
  if (needed > fromQueueRoom_) {
    if (!rooms_.sendQueue->take(needed - fromQueueRoom_, queuedBytes_)) return false;
  } else {
    rooms_.sendQueue->giveBack(fromQueueRoom_ - needed);
  }
  fromQueueRoom_ = needed;
  return true;
}

void LineChannel::queue(std::string line, std::string key) {
  if (failure_ || writeFailure_ || line.size() > kMaxLineBytes) return;
  line += kLineEnd;
  queuedBytes_ += line.size();
  sendQ_.push_back({std::move(line), std::move(key)});
  if (sendQ_.size() > kMaxQueuedLines || queuedBytes_ > kMaxQueuedBytes || !settleQueueRoom()) giveUpQueue();
}

void LineChannel::queueReplacing(std::string line, std::string key) {
  const auto waiting = firstWaiting();
  auto queued = sendQ_.end();
  while (queued != waiting && !std::prev(queued)->key.empty() && line.size() <= kMaxLineBytes) {
    --queued;
    if (queued->key == key) {
      line += kLineEnd;
      queuedBytes_ = queuedBytes_ - queued->bytes.size() + line.size();
      queued->bytes = std::move(line);
      if (!settleQueueRoom()) giveUpQueue();
      return;
    }
  }
  queue(std::move(line), std::move(key));
}

bool LineChannel::withdraw(std::string_view key) {
  const auto waiting = firstWaiting();
  for (auto queued = sendQ_.end(); queued != waiting;) {
    --queued;
    if (queued->key != key) continue;
    queuedBytes_ -= queued->bytes.size();
    sendQ_.erase(queued);
    settleQueueRoom();
    return true;
  }
  return false;
}

std::deque<LineChannel::Queued>::iterator LineChannel::firstWaiting() {
  return sending_ ? std::next(sendQ_.begin()) : sendQ_.begin();
}

void LineChannel::writeLine() {
  writeFirst();
}

void LineChannel::flush() {
  while (writeFirst()) {
  }
}

bool LineChannel::writeFirst() {
  if (sendQ_.empty()) return false;
  std::string& line = sendQ_.front().bytes;
  const Transfer written = stream_->write(line);
  if (written.error) {
    // Reading goes on: the peer's last lines may still be waiting.
    writeFailure_ = written.error;
    dropQueue();
    return false;
  }
  queuedBytes_ -= written.bytes;
  settleQueueRoom();
  line.erase(0, written.bytes);
  sending_ = sending_ || written.bytes > 0;
  if (!line.empty()) return false;
  sendQ_.pop_front();
  sending_ = false;
  return true;
}

void LineChannel::giveUpQueue() {
  if (!failure_) failure_ = std::make_error_code(std::errc::no_buffer_space);
  dropQueue();
}

void LineChannel::dropQueue() {
  sendQ_.clear();
  sending_ = false;
  queuedBytes_ = 0;
  settleQueueRoom();
}

}  // namespace velmora::gs
