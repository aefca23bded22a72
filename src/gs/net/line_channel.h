/// Lines of text over a connection, for both of its ends: one reader, and one bounded send queue.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "base/event_loop.h"
#include "gs/net/network.h"

namespace velmora::gs {

/// Every socket is polled at this pace, and a connection moves one line each way per poll.
inline constexpr Millis kPollPeriod = 100ms;

inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxQueuedLines = 1024;
inline constexpr std::size_t kMaxQueuedBytes = 4 * kMaxLineBytes;
/// What a channel may hold of an unfinished line without asking its room for more.
inline constexpr std::size_t kFreeLineBytes = 32 * 1024;
/// What a channel's send queue may hold without asking its room for more: enough for the largest players
/// info and the lines of a turn.
inline constexpr std::size_t kFreeQueuedBytes = 128 * 1024;

/// Room for what channels hold beyond their free bytes, shared by them: their unfinished lines, or their
/// send queues. It must outlive them.
class LineRoom {
 public:
  /// Frees room when it is full, by ending a channel that holds some of it. It is told the room that the
  /// asking channel draws on directly, and what that channel will hold in all; false when nothing can go.
  using Reclaim = std::function<bool(const LineRoom& asking, std::size_t holding)>;

  /// Whatever it gives is taken from `whole` too, when there is one.
  explicit LineRoom(std::size_t bytes, LineRoom* whole = nullptr, Reclaim reclaim = {})
      : bytes_(bytes), whole_(whole), reclaim_(std::move(reclaim)) {}
  LineRoom(const LineRoom&) = delete;
  LineRoom& operator=(const LineRoom&) = delete;

  /// All or nothing, for a channel that will then hold `holding` bytes in all.
  bool take(std::size_t bytes, std::size_t holding = 0) { return take(bytes, holding, *this); }
  void giveBack(std::size_t bytes);
  std::size_t held() const { return held_; }

 private:
  bool take(std::size_t bytes, std::size_t holding, const LineRoom& asking);

  std::size_t bytes_;
  LineRoom* whole_;
  Reclaim reclaim_;
  std::size_t held_ = 0;
};

/// The rooms that a channel draws on; without one, it holds as much as its limits allow.
struct ChannelRooms {
  LineRoom* lines = nullptr;
  LineRoom* sendQueue = nullptr;
};

class LineChannel {
 public:
  explicit LineChannel(std::unique_ptr<Stream> stream, ChannelRooms rooms = {})
      : stream_(std::move(stream)), rooms_(rooms) {}
  LineChannel(const LineChannel&) = delete;
  LineChannel& operator=(const LineChannel&) = delete;
  ~LineChannel();

  /// A longer line, or one that finds no room, ends the channel. `kMaxLineBytes` at first.
  void setLineLimit(std::size_t bytes) { lineLimit_ = bytes; }
  /// The memory that the received bytes take.
  std::size_t heldBytes() const { return received_.capacity(); }

  /// The next whole line, without its CRs and LF. Lines that arrived before the peer closed come first.
  std::optional<std::string> readLine();
  bool hasUnfinishedLine() const { return !received_.empty() && received_.find('\n') == std::string::npos; }

  /// A line too long for the peer to accept is left out. Overfilling the queue, or finding no room for it
  /// beyond its free bytes, ends the channel. A line queued under a key is a notice, which a newer notice
  /// may overtake or take back while it waits.
  void queue(std::string line, std::string key = {});
  /// Puts the line in place of the waiting one of the same key when only notices wait after that one, so
  /// that what it supersedes is not sent; otherwise queues it.
  void queueReplacing(std::string line, std::string key);
  /// Takes back the last waiting line of this key; false when none waits.
  bool withdraw(std::string_view key);
  /// Writes the first queued line, or as much more of it as the socket takes.
  void writeLine();
  /// Writes as much of the queue as the socket takes now.
  void flush();

  std::size_t queuedLines() const { return sendQ_.size(); }
  std::size_t queuedBytes() const { return queuedBytes_; }
  /// Ends the channel and drops its queue, so that its room goes to others.
  void giveUpQueue();

  /// Why the channel has ended; no error while it works.
  std::error_code failure() const { return failure_; }
  Endpoint ownEnd() const { return stream_->ownEnd(); }

 private:
  struct Queued {
    std::string bytes;
    std::string key;
  };

  bool receiveMore();
  /// Makes room for more received bytes, drawing on the room beyond the free bytes.
  bool makeRoom(std::size_t more);
  /// Hands back to the room what the received bytes no longer take.
  void settleRoom();
  /// Takes from the send queue's room, or hands back to it, what the queue holds beyond its free bytes;
  /// false when it finds no room.
  bool settleQueueRoom();
  /// The lines that may still be replaced or taken back, oldest first.
  std::deque<Queued>::iterator firstWaiting();
  bool writeFirst();
  void dropQueue();

  std::unique_ptr<Stream> stream_;
  ChannelRooms rooms_;
  std::size_t lineLimit_ = kMaxLineBytes;
  /// What the received bytes take from their room.
  std::size_t fromRoom_ = 0;
  /// What the send queue takes from its room.
  std::size_t fromQueueRoom_ = 0;
  std::string received_;
  std::deque<Queued> sendQ_;
  /// Whether the first queued line has begun to leave.
  bool sending_ = false;
  std::size_t queuedBytes_ = 0;
  std::error_code writeFailure_;
  std::error_code failure_;
};

}  // namespace velmora::gs
