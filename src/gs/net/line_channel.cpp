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

bool LineRoom::take(std::size_t bytes, const LineChannel* asking, bool forChat) {
  // Each reclaim takes room from a channel that held some of this room, or says it cannot; one that says it
  // did and freed nothing would be asked again for ever.
  while (held_ + bytes > bytes_) {
    const std::size_t before = held_;
    if (!reclaim_ || !reclaim_(asking, forChat) || held_ >= before) return false;
  }
  if (whole_ && !whole_->take(bytes, asking, forChat)) return false;
  held_ += bytes;
  return true;
}

void LineRoom::giveBack(std::size_t bytes) {
  held_ -= bytes;
  if (whole_) whole_->giveBack(bytes);
}

bool LineRoom::takeOwn(std::size_t bytes, const LineChannel* asking, bool forChat) {
  return !whole_ || whole_->take(bytes, asking, forChat);
}

void LineRoom::giveBackOwn(std::size_t bytes) {
  if (whole_) whole_->giveBack(bytes);
}

LineChannel::~LineChannel() {
  if (rooms_.lines) {
    rooms_.lines->giveBack(lineRoom_.beyond);
    rooms_.lines->giveBackOwn(lineRoom_.own);
  }
  if (rooms_.sendQueue) {
    rooms_.sendQueue->giveBack(queueRoom_.beyond);
    rooms_.sendQueue->giveBackOwn(queueRoom_.own);
  }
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
  // No more than the longest line may still need, so that a short limit holds a short buffer.
  const std::size_t wanted =
      std::min(buffer.size(), lineLimit_ + kLineEnd.size() - std::min(received_.size(), lineLimit_));
  if (!makeRoom(wanted)) {
    failure_ = std::make_error_code(std::errc::not_enough_memory);
    return false;
  }
  const Transfer read = stream_->read(std::span(buffer.data(), wanted));
  received_.append(buffer.data(), read.bytes);
  // A socket tells its error once, so a write may have taken it.
  if (read.bytes == 0) failure_ = writeFailure_ == std::errc::timed_out ? writeFailure_ : read.error;
  return read.bytes > 0;
}

bool LineChannel::makeRoom(std::size_t more) {
  const std::size_t needed = received_.size() + more;
  if (needed <= received_.capacity()) return true;
  // Doubling, but never past what the longest line takes.
  const std::size_t grown =
      std::max(needed, std::min(2 * received_.capacity(), lineLimit_ + kLineEnd.size() + kReadBytes));
  if (!settle(rooms_.lines, lineRoom_, grown, kFreeLineBytes, false)) return false;
  // A fresh string holds what it is asked to, where a growing one would double.
  std::string larger;
  larger.reserve(grown);
  larger += received_;
  received_.swap(larger);
  settleRoom();
  return true;
}

void LineChannel::settleRoom() {
  settle(rooms_.lines, lineRoom_, received_.capacity(), kFreeLineBytes, false);
}

bool LineChannel::settle(LineRoom* room, Held& held, std::size_t bytes, std::size_t free, bool forChat) {
  if (!room) return true;
  const Held needed{.own = std::min(bytes, free), .beyond = beyondFree(bytes, free)};
  if (needed.own > held.own && !room->takeOwn(needed.own - held.own, this, forChat)) return false;
  if (needed.beyond > held.beyond && !room->take(needed.beyond - held.beyond, this, forChat)) {
    if (needed.own > held.own) room->giveBackOwn(needed.own - held.own);
    return false;
  }
  if (needed.own < held.own) room->giveBackOwn(held.own - needed.own);
  if (needed.beyond < held.beyond) room->giveBack(held.beyond - needed.beyond);
  held = needed;
  return true;
}

bool LineChannel::settleQueueRoom(bool forChat) {
  return settle(rooms_.sendQueue, queueRoom_, queuedBytes_, kFreeQueuedBytes, forChat);
}

void LineChannel::queue(std::string line, std::string key) {
  if (failure_ || writeFailure_ || line.size() > kMaxLineBytes) return;
  // A game line may depend on what the notices before it tell, so they tell it as it stands now.
  if (key.empty() && !makeLaterNotices()) return;
  line += kLineEnd;
  queuedBytes_ += line.size();
  sendQ_.push_back({std::move(line), std::move(key)});
  if (sendQ_.size() > kMaxQueuedLines || queuedBytes_ > kMaxQueuedBytes) return giveUpQueue();
  if (settleQueueRoom()) return;
  // Chat gives way to the game.
  dropChat();
  if (!settleQueueRoom()) giveUpQueue();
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

std::size_t LineChannel::waitingWithKeyPrefix(std::string_view prefix) const {
  const auto waiting = leaving_ == Leaving::Game ? std::next(sendQ_.begin()) : sendQ_.begin();
  return static_cast<std::size_t>(std::count_if(
      waiting, sendQ_.end(), [&](const Queued& queued) { return queued.key.starts_with(prefix); }));
}

void LineChannel::queueLater(std::string key) {
  if (failure_ || writeFailure_) return;
  const auto waiting = firstWaiting();
  for (auto queued = sendQ_.end(); queued != waiting && !std::prev(queued)->key.empty();) {
    if ((--queued)->later && queued->key == key) return;
  }
  sendQ_.push_back({{}, std::move(key), true});
  if (sendQ_.size() > kMaxQueuedLines) giveUpQueue();
}

bool LineChannel::makeLaterNotices() {
  for (auto queued = firstWaiting(); queued != sendQ_.end();) {
    if (!queued->later) {
      ++queued;
      continue;
    }
    std::string line = noticeMaker_ ? noticeMaker_(queued->key) : std::string();
    if (line.empty() || line.size() > kMaxLineBytes) {
      queued = sendQ_.erase(queued);
      continue;
    }
    line += kLineEnd;
    queuedBytes_ += line.size();
    queued->bytes = std::move(line);
    queued->later = false;
    if (queuedBytes_ > kMaxQueuedBytes) {
      giveUpQueue();
      return false;
    }
    if (!settleQueueRoom()) {
      dropChat();
      if (!settleQueueRoom()) {
        giveUpQueue();
        return false;
      }
    }
    ++queued;
  }
  return true;
}

void LineChannel::queueChat(SharedLine line) {
  if (failure_ || writeFailure_ || line->size() > kMaxLineBytes + kLineEnd.size()) return;
  if (waitingChat() == kMaxQueuedChatLines) {
    const auto oldest = chatQ_.end() - static_cast<std::ptrdiff_t>(kMaxQueuedChatLines);
    queuedBytes_ -= (*oldest)->size();
    chatBytes_ -= (*oldest)->size();
    chatQ_.erase(oldest);
  }
  queuedBytes_ += line->size();
  chatBytes_ += line->size();
  if (settleQueueRoom(true)) {
    chatQ_.push_back(std::move(line));
    return;
  }
  queuedBytes_ -= line->size();
  chatBytes_ -= line->size();
  settleQueueRoom(true);
}

void LineChannel::dropChat() {
  const std::size_t kept = leaving_ == Leaving::Chat ? 1 : 0;
  while (chatQ_.size() > kept) {
    queuedBytes_ -= chatQ_.back()->size();
    chatBytes_ -= chatQ_.back()->size();
    chatQ_.pop_back();
  }
  settleQueueRoom();
}

std::deque<LineChannel::Queued>::iterator LineChannel::firstWaiting() {
  return leaving_ == Leaving::Game ? std::next(sendQ_.begin()) : sendQ_.begin();
}

void LineChannel::writeLine() {
  ++polls_;
  // A waiting chat line goes ahead of a notice when a notice left in the poll before, so that a crowd that
  // joins and leaves at every poll cannot keep chat from leaving. Game data still go first.
  const bool noticeFirst = leaving_ == Leaving::None && !sendQ_.empty() && !sendQ_.front().key.empty();
  chatBeforeNotice_ = noticeFirst && noticeWrittenAt_ + 1 == polls_ && waitingChat() > 0;
  if (leaving_ == Leaving::Game || (noticeFirst && !chatBeforeNotice_)) noticeWrittenAt_ = polls_;
  // Measured once the notice that is about to leave has been made, so that making it is not taken for a
  // stall.
  if (noticeFirst && !chatBeforeNotice_ && sendQ_.front().later && !makeLaterNotices()) return;
  const std::size_t before = queuedBytes_;
  writeFirst();
  chatBeforeNotice_ = false;
  stalledPolls_ = queuedBytes_ == 0 || queuedBytes_ < before ? 0 : stalledPolls_ + 1;
}

void LineChannel::flush() {
  while (writeFirst()) {
  }
}

bool LineChannel::writeFirst() {
  const bool chat =
      leaving_ == Leaving::Chat || (leaving_ == Leaving::None && (sendQ_.empty() || chatBeforeNotice_));
  if (chat ? chatQ_.empty() : sendQ_.empty()) return false;
  if (!chat && leaving_ == Leaving::None && sendQ_.front().later) {
    if (!makeLaterNotices()) return false;
    if (sendQ_.empty()) return writeFirst();
  }
  const std::string_view line =
      chat ? std::string_view(*chatQ_.front()).substr(chatSent_) : std::string_view(sendQ_.front().bytes);
  const Transfer written = stream_->write(line);
  if (written.error) {
    // Reading goes on: the peer's last lines may still be waiting.
    writeFailure_ = written.error;
    dropQueue();
    return false;
  }
  queuedBytes_ -= written.bytes;
  if (chat) chatBytes_ -= written.bytes;
  settleQueueRoom();
  if (written.bytes > 0) leaving_ = chat ? Leaving::Chat : Leaving::Game;
  if (written.bytes < line.size()) {
    if (chat) {
      chatSent_ += written.bytes;
    } else {
      sendQ_.front().bytes.erase(0, written.bytes);
    }
    return false;
  }
  if (chat) {
    chatQ_.pop_front();
    chatSent_ = 0;
  } else {
    sendQ_.pop_front();
  }
  leaving_ = Leaving::None;
  return true;
}

void LineChannel::giveUpQueue() {
  if (!failure_) failure_ = std::make_error_code(std::errc::no_buffer_space);
  dropQueue();
  // Assigning an empty string would keep its memory, and the room would get nothing back until the channel
  // goes.
  std::string().swap(received_);
  settleRoom();
}

void LineChannel::dropQueue() {
  sendQ_.clear();
  chatQ_.clear();
  chatSent_ = 0;
  leaving_ = Leaving::None;
  queuedBytes_ = 0;
  chatBytes_ = 0;
  settleQueueRoom();
}

}  // namespace velmora::gs
