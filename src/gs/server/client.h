/// The server's record of one connection: who it is, its send queue and its poll.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/event_loop.h"
#include "base/json.h"
#include "base/lifetime.h"
#include "gs/net/line_channel.h"
#include "gs/protocol/messages.h"
#include "rules/engine/game_client.h"

namespace velmora::gs {

class Client final : public rules::GameClient {
 public:
  /// They are called from the poll, and may destroy the record.
  struct Handlers {
    std::function<void(Client&, const Json&)> onClientData;
    /// For a close, an error and a time-out alike.
    std::function<void(Client&)> onClientClose;
  };
  using Recipient = std::function<void(const Json&)>;

  static constexpr Millis kHandshakeLimit = 10s;
  /// The handshake's data are a few plain values, so its line needs far less room than those after it.
  static constexpr std::size_t kMaxHandshakeLineBytes = 8 * 1024;
  /// After the handshake a line may be as long as the longest request that a client of this build sends,
  /// with room to spare: a trade's turn data with every cell of a full board, or a chat line of
  /// `kMaxChatBytes` that escaping has made six times as long.
  static constexpr std::size_t kMaxRequestLineBytes = 64 * 1024;
  /// Its share of the server's reading: the bytes of one longest line a second, after a second's worth at
  /// once. Lines of a game are far shorter, so only a flood of long lines waits for it.
  static constexpr std::size_t kReadBytesPerSecond = kMaxRequestLineBytes;
  static constexpr Millis kReadCredit = 1s;
  /// How long a line that has begun may take to end.
  static constexpr Millis kLineLimit = 900s;
  /// What a person types: `kChatBurst` lines at once, and then one in each `kChatLineCost`.
  static constexpr Millis kChatLineCost = 300ms;
  static constexpr int kChatBurst = 6;
  /// Sixty seating requests in a row are read at full speed, and after that one a second; and what they
  /// have the server write to a game's members is paid for at this pace. A join to a game of eight
  /// players with the longest handles and data has about 230 KB written, three and a half seconds' worth.
  static constexpr Millis kSeatingRequestCost = 1s;
  static constexpr Millis kSeatingCredit = 60 * kSeatingRequestCost;
  static constexpr std::size_t kSeatingFanOutBytesPerSecond = 64 * 1024;

  /// `phase` shifts its polls against those of the connections accepted with it. Long lines and long send
  /// queues take their room from `rooms`.
  Client(EventLoop& loop, std::unique_ptr<Stream> socket, ChannelRooms rooms, Millis phase,
         const Handlers& handlers);
  /// The stand-alone connection: each poll hands one message to the recipient, which may destroy the record.
  Client(EventLoop& loop, const Recipient& recipient);
  /// Writes what is queued, as far as the socket takes it, and closes.
  ~Client() override;

  /// The address that the connection comes from; empty for the stand-alone one.
  const std::string& getPeerAddress() const { return peerAddress_; }
  bool isPending() const { return !player_data_; }
  bool isStandAlone() const { return !channel_; }
  /// The memory that its unfinished line takes.
  std::size_t heldLineBytes() const { return channel_ ? channel_->heldBytes() : 0; }
  /// What its send queue holds.
  std::size_t queuedBytes() const { return channel_ ? channel_->queuedBytes() : 0; }
  std::size_t queuedChatBytes() const { return channel_ ? channel_->queuedChatBytes() : 0; }
  /// The polls in a row in which its peer has read nothing of what waits.
  int stalledPolls() const { return channel_ ? channel_->stalledPolls() : 0; }
  /// Since when its unfinished line has been arriving; none when it has none.
  std::optional<Millis> lineBegunAt() const;
  bool holds(const LineChannel* channel) const { return channel_ && &*channel_ == channel; }
  /// Drops what it holds, so that others may have the room, and closes at its next poll.
  void giveUpQueue() {
    if (channel_) channel_->giveUpQueue();
  }
  /// Drops the chat lines that wait for it, so that game lines may have the room.
  void dropChat() {
    if (channel_) channel_->dropChat();
  }
  void completeHandshake(const msg::Handshook& answer);
  Millis acceptedAt() const { return acceptedAt_; }
  /// A request other than a ping: it shows that someone uses the connection.
  void noteRequest() { lastRequestAt_ = loop_.now(); }
  /// The handshake counts as a request.
  Millis lastRequestAt() const { return lastRequestAt_; }
  void noteMetaDataVersion(int version);

  std::string getId() const override { return player_id_; }
  std::string getPlayerHandle() const override { return player_handle_; }
  /// Only after the handshake.
  const Json& getPlayerData() const override { return *player_data_; }
  const std::string& getGameName() const { return gameName_; }
  std::optional<std::string> getHost() const override;
  std::optional<int> getPort() const override;

  void send(const Json& message) override;
  /// A game line that is written already; not for the stand-alone connection.
  void sendWritten(const std::string& line) {
    if (channel_) channel_->queue(line);
  }
  /// A players info is written only when it is about to leave, or when a game line is queued after it: one
  /// that waits with only join and leave notices after it stands for every newer one, and one that tells
  /// nothing new since the last is not sent at all. So a crowd that joins and leaves costs each member at
  /// most one players info a poll, and one that joins and leaves between two polls costs nothing. A
  /// refusal is the recipient's alone, and always sent.
  void sendPlayersInfo(const rules::PlayersInfo& info) override;
  /// A chat message as `sendChat` takes it, written once for all its recipients.
  static SharedLine chatLine(const Json& message);
  /// Chat leaves after the game's lines, and a client that is far behind is skipped, so that a flood of chat
  /// can neither hold the game back nor overfill its queue. An onlooker's line takes no more than half of
  /// the chat lines that may wait, so that a crowd of onlookers cannot push out what the seated players say.
  void sendChat(const SharedLine& line, bool fromOnlooker = false);
  /// Whether a chat line that it sends now is passed on: no more than a person types. Counts the line.
  bool mayChat();
  /// Tells of a client that joined the game.
  void sendJoinNotice(const rules::GameClient& joiner, const Json& notice);
  /// Tells of a client that left. Of a seatless one whose join notice still waits nothing is told at all,
  /// so that joining and leaving over and over cannot fill the queue.
  void sendLeaveNotice(const rules::GameClient& leaver, const Json& notice);

  /// Joining, leaving and taking seats each send messages to a whole game. A client that does much of it is
  /// read more slowly, so that it cannot overfill the others' queues: each request costs it
  /// `kSeatingRequestCost`, and more by the bytes that it has the server write to the game's members,
  /// `fannedOut`, at `kSeatingFanOutBytesPerSecond`.
  void countSeatingRequest(std::size_t fannedOut);
  /// An answer of so many bytes draws on the connection's reading, as a line of that length would, so that a
  /// short request for a long answer is served at its share.
  void countAnswer(std::size_t bytes);
  /// About what its entry in a players info takes: its handle and handshake data.
  std::size_t playerEntryBytes() const { return playerEntryBytes_; }

  void noteEnteredGame() { hasBeenInGame_ = true; }
  bool hasBeenInGame() const { return hasBeenInGame_; }

 private:
  void poll(const Handlers& handlers);
  std::optional<std::string> readLine();
  /// The line of the players info that is about to leave; empty when it tells nothing new.
  std::string makePlayersInfo();
  bool isOverdue() const;
  void handOver(const Recipient& recipient);

  EventLoop& loop_;
  std::string player_id_;
  std::string peerAddress_;
  std::string player_handle_;
  std::shared_ptr<const Json> player_data_;
  std::string gameName_;
  bool hasBeenInGame_ = false;

  std::size_t playerEntryBytes_ = 0;
  /// The newest players info, until its line is made.
  std::optional<rules::PlayersInfo> playersInfo_;
  std::size_t lastPlayersInfoHash_ = 0;

  std::optional<LineChannel> channel_;
  std::deque<Json> standAloneQueue_;
  Millis acceptedAt_ = loop_.now();
  Millis lastRequestAt_ = acceptedAt_;
  Millis betweenLinesAt_ = loop_.now();
  Millis seatingPaidUntil_{0};
  Millis chatPaidUntil_{0};
  Millis readPaidUntil_{0};
  Timer serverPulse_;
  Lifetime lifetime_;
};

}  // namespace velmora::gs
