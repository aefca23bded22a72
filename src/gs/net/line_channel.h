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

class LineChannel;

/// Room for what channels hold, shared by them: their unfinished lines, or their send queues. A channel's
/// first bytes (its free bytes) are its own allowance: they draw on the whole room only, so that a channel
/// can always begin even when its part of the room is full, while the whole still counts every byte. It
/// must outlive them.
class LineRoom {
 public:
  /// Frees room when it is full, by taking it from a channel other than the asking one, which wants it for
  /// a chat line when `forChat` is set; true only when it has freed some, false when nothing can go.
  using Reclaim = std::function<bool(const LineChannel* asking, bool forChat)>;

  /// Whatever it gives is taken from `whole` too, when there is one.
  explicit LineRoom(std::size_t bytes, LineRoom* whole = nullptr, Reclaim reclaim = {})
      : bytes_(bytes), whole_(whole), reclaim_(std::move(reclaim)) {}
  LineRoom(const LineRoom&) = delete;
  LineRoom& operator=(const LineRoom&) = delete;

  /// All or nothing.
  bool take(std::size_t bytes, const LineChannel* asking = nullptr, bool forChat = false);
  void giveBack(std::size_t bytes);
  /// A channel's own allowance, which only the whole counts; with no whole, nothing does.
  bool takeOwn(std::size_t bytes, const LineChannel* asking, bool forChat);
  void giveBackOwn(std::size_t bytes);
  std::size_t held() const { return held_; }

 private:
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

/// A chat line as it is written, shared by every queue that it waits in.
using SharedLine = std::shared_ptr<const std::string>;

class LineChannel {
 public:
  /// The chat lines that may wait in a queue; an older one goes to make room for a newer.
  static constexpr std::size_t kMaxQueuedChatLines = 8;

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

  /// A game line: it leaves before every chat line that waits. A line too long for the peer to accept is
  /// left out. Overfilling the queue, or finding no room for it once the waiting chat has gone, ends the
  /// channel. A line queued under a key is a notice, which may be taken back while it waits.
  void queue(std::string line, std::string key = {});
  /// Takes back the last waiting line of this key; false when none waits.
  bool withdraw(std::string_view key);
  /// How many waiting lines have a key that begins so.
  std::size_t waitingWithKeyPrefix(std::string_view prefix) const;
  /// Makes the line of a notice queued by `queueLater`; an empty line leaves the notice out.
  using NoticeMaker = std::function<std::string(std::string_view key)>;
  void setNoticeMaker(NoticeMaker maker) { noticeMaker_ = std::move(maker); }
  /// A notice whose line is made only when it is about to leave, or when a game line is queued after it, so
  /// that however often it is asked for while it waits among notices, it is made and sent once. Nothing is
  /// queued when one of the same key already waits with only notices after it.
  void queueLater(std::string key);
  /// A chat line, ending in CR LF, sent when no game line waits. It is left out when it finds no room, and
  /// it pushes out the oldest waiting chat line when `kMaxQueuedChatLines` wait.
  void queueChat(SharedLine line);
  /// Takes back the chat lines that wait, so that their room goes to game lines.
  void dropChat();
  /// Writes the first queued line, or as much more of it as the socket takes. Called once a poll.
  void writeLine();
  /// Writes as much of the queue as the socket takes now.
  void flush();

  /// Game lines and chat lines.
  std::size_t queuedLines() const { return sendQ_.size() + chatQ_.size(); }
  std::size_t queuedBytes() const { return queuedBytes_; }
  /// The chat that waits, not the line that has begun to leave: what `dropChat` would free.
  std::size_t queuedChatBytes() const {
    return chatBytes_ - (leaving_ == Leaving::Chat ? chatQ_.front()->size() - chatSent_ : 0);
  }
  std::size_t queuedChatLines() const { return chatQ_.size(); }
  /// The polls in a row in which lines waited and none of their bytes left: how long the peer has read
  /// nothing. 0 while the queue moves or is empty.
  int stalledPolls() const { return stalledPolls_; }
  /// Ends the channel and drops what it holds, so that its room goes to others.
  void giveUpQueue();

  /// Why the channel has ended; no error while it works.
  std::error_code failure() const { return failure_; }
  Endpoint ownEnd() const { return stream_->ownEnd(); }

 private:
  struct Queued {
    std::string bytes;
    std::string key;
    /// Its line is still to be made.
    bool later = false;
  };
  /// What part of a room a channel holds: its own allowance, and what lies beyond it.
  struct Held {
    std::size_t own = 0;
    std::size_t beyond = 0;
  };
  enum class Leaving { None, Game, Chat };

  bool receiveMore();
  /// Makes room for more received bytes.
  bool makeRoom(std::size_t more);
  /// Hands back to the room what the received bytes no longer take.
  void settleRoom();
  /// Takes from a room, or hands back to it, what `bytes` need, its free bytes from the whole only; on
  /// false nothing has changed.
  bool settle(LineRoom* room, Held& held, std::size_t bytes, std::size_t free, bool forChat);
  bool settleQueueRoom(bool forChat = false);
  /// The lines that may still be replaced or taken back, oldest first.
  std::deque<Queued>::iterator firstWaiting();
  /// The chat lines that have not begun to leave.
  std::size_t waitingChat() const { return chatQ_.size() - (leaving_ == Leaving::Chat ? 1 : 0); }
  bool writeFirst();
  void dropQueue();
  /// Makes the lines of the waiting notices queued by `queueLater`; false when the channel has ended.
  bool makeLaterNotices();

  std::unique_ptr<Stream> stream_;
  ChannelRooms rooms_;
  std::size_t lineLimit_ = kMaxLineBytes;
  Held lineRoom_;
  Held queueRoom_;
  std::string received_;
  std::deque<Queued> sendQ_;
  std::deque<SharedLine> chatQ_;
  /// What of the first chat line has left.
  std::size_t chatSent_ = 0;
  /// Which queue's first line has begun to leave; it ends before any other line begins.
  Leaving leaving_ = Leaving::None;
  std::size_t queuedBytes_ = 0;
  std::size_t chatBytes_ = 0;
  int stalledPolls_ = 0;
  std::error_code writeFailure_;
  std::error_code failure_;
  NoticeMaker noticeMaker_;
  int polls_ = 0;
  /// The poll in which a notice last left, or a game line went on leaving.
  int noticeWrittenAt_ = -2;
  /// For this poll's write: a chat line leaves ahead of the notice that waits first.
  bool chatBeforeNotice_ = false;
};

}  // namespace velmora::gs
