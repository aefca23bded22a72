#include "gs/server/client.h"

#include <algorithm>
#include <utility>

#include "gs/protocol/codec.h"
#include "gs/protocol/player_record.h"
#include "gs/utils.h"
#include "rules/codec/messages_json.h"

namespace velmora::gs {
namespace {

constexpr std::size_t kChatBacklogLines = kMaxQueuedLines / 4;
constexpr std::size_t kChatBacklogBytes = kMaxQueuedBytes / 4;

/// The keys under which notices wait in a send queue.
constexpr std::string_view kPlayersInfoKey = "players info";
constexpr std::string_view kOnlookerKey = "onlooker ";
std::string joinKey(const rules::GameClient& joiner) {
  return std::string(kOnlookerKey) + "join " + joiner.getId();
}
std::string leaveKey(const rules::GameClient& leaver) {
  return std::string(leaver.getLocationIndex() ? "" : kOnlookerKey) + "leave " + leaver.getId();
}

/// The notices of seatless clients' joins and leaves that may wait in one queue. Each leaves in a poll of
/// its own, and the players info tells who is in the game, so a crowd that joins and leaves is told of only
/// so far: it cannot hold the game's lines back.
constexpr std::size_t kMaxOnlookerNotices = 4;

Millis costOf(std::size_t bytes, std::size_t bytesPerSecond) {
  return Millis{static_cast<Millis::rep>(bytes * 1000 / bytesPerSecond)};
}

}  // namespace

// In both constructors the timer holds the callbacks, so that one can destroy the record while it runs.

Client::Client(EventLoop& loop, std::unique_ptr<Stream> socket, ChannelRooms rooms, Millis phase,
               const Handlers& handlers)
    : loop_(loop), player_id_(uuid()), peerAddress_(socket->peerEnd().host) {
  channel_.emplace(std::move(socket), rooms);
  channel_->setLineLimit(kMaxHandshakeLineBytes);
  channel_->setNoticeMaker([this](std::string_view /*key*/) { return makePlayersInfo(); });
  serverPulse_ = loop.after(phase, [this, handlers] {
    serverPulse_ = loop_.every(kPollPeriod, [this, handlers] { poll(handlers); });
  });
}

Client::Client(EventLoop& loop, const Recipient& recipient)
    : loop_(loop),
      player_id_(uuid()),
      serverPulse_(loop.every(kPollPeriod, [this, recipient] { handOver(recipient); })) {}

Client::~Client() {
  if (channel_) channel_->flush();
}

void Client::completeHandshake(const msg::Handshook& answer) {
  // Everyone sees a handle, so a made-up one must not give the connection's id away.
  player_handle_ = answer.handle ? *answer.handle : "users" + uuid();
  player_data_ = answer.data;
  gameName_ = readPlayerRecord(*answer.data).gameName;
  noteRequest();
  playerEntryBytes_ = dumpJson(Json(player_handle_)).size() + dumpJson(*player_data_).size();
  if (channel_) channel_->setLineLimit(kMaxRequestLineBytes);
}

void Client::noteMetaDataVersion(int version) {
  Json record = *player_data_;
  record["metaDataVersion"] = version;
  player_data_ = std::make_shared<const Json>(std::move(record));
}

std::optional<std::string> Client::getHost() const {
  if (!channel_) return std::nullopt;
  return channel_->ownEnd().host;
}

std::optional<int> Client::getPort() const {
  if (!channel_) return std::nullopt;
  return channel_->ownEnd().port;
}

void Client::send(const Json& message) {
  if (channel_) {
    channel_->queue(dumpJson(message));
  } else {
    standAloneQueue_.push_back(message);
  }
}

void Client::sendPlayersInfo(const rules::PlayersInfo& info) {
  if (!channel_ || info.refused) return GameClient::sendPlayersInfo(info);
  playersInfo_ = info;
  channel_->queueLater(std::string(kPlayersInfoKey));
}

std::string Client::makePlayersInfo() {
  if (!playersInfo_) return {};
  std::string line = dumpJson(rules::encodePlayersInfo(*playersInfo_));
  playersInfo_.reset();
  // Of this game: a players info of a game newly made may read as that of the one before.
  const std::size_t hash = std::hash<std::string>{}(getGameId().value_or("") + line);
  if (hash == std::exchange(lastPlayersInfoHash_, hash)) return {};
  return line;
}

void Client::sendJoinNotice(const rules::GameClient& joiner, const Json& notice) {
  if (!channel_) return send(notice);
  // One who comes back is told again what it was told before it left.
  if (&joiner == this) lastPlayersInfoHash_ = 0;
  const bool toldEnough = !joiner.getLocationIndex() && &joiner != this &&
                          channel_->waitingWithKeyPrefix(kOnlookerKey) >= kMaxOnlookerNotices;
  if (!toldEnough) channel_->queue(dumpJson(notice), joinKey(joiner));
}

void Client::sendLeaveNotice(const rules::GameClient& leaver, const Json& notice) {
  if (!channel_) return send(notice);
  if (leaver.getLocationIndex()) return channel_->queue(dumpJson(notice), leaveKey(leaver));
  if (channel_->withdraw(joinKey(leaver)) ||
      channel_->waitingWithKeyPrefix(kOnlookerKey) >= kMaxOnlookerNotices)
    return;
  channel_->queue(dumpJson(notice), leaveKey(leaver));
}

SharedLine Client::chatLine(const Json& message) {
  return std::make_shared<const std::string>(dumpJson(message) + "\r\n");
}

void Client::sendChat(const SharedLine& line, bool fromOnlooker) {
  if (!channel_) return standAloneQueue_.push_back(parseLine(*line));
  const bool farBehind =
      channel_->queuedLines() >= kChatBacklogLines || channel_->queuedBytes() >= kChatBacklogBytes;
  const bool onlookersRoomFull =
      fromOnlooker && channel_->queuedChatLines() >= LineChannel::kMaxQueuedChatLines / 2;
  if (!farBehind && !onlookersRoomFull) channel_->queueChat(line);
}

bool Client::mayChat() {
  const Millis now = loop_.now();
  const Millis paid = std::max(chatPaidUntil_, now) + kChatLineCost;
  if (paid > now + kChatBurst * kChatLineCost) return false;
  chatPaidUntil_ = paid;
  return true;
}

std::optional<Millis> Client::lineBegunAt() const {
  if (!channel_ || !channel_->hasUnfinishedLine()) return std::nullopt;
  return betweenLinesAt_;
}

void Client::countSeatingRequest(std::size_t fannedOut) {
  seatingPaidUntil_ = std::max(seatingPaidUntil_, loop_.now()) + kSeatingRequestCost +
                      costOf(fannedOut, kSeatingFanOutBytesPerSecond);
}

void Client::countAnswer(std::size_t bytes) {
  readPaidUntil_ = std::max(readPaidUntil_, loop_.now()) + costOf(bytes, kReadBytesPerSecond);
}

void Client::poll(const Handlers& handlers) {
  if (const auto line = readLine()) {
    const auto record = lifetime_.watch();
    handlers.onClientData(*this, parseLine(*line));
    if (record.ended()) return;
  }
  channel_->writeLine();
  if (channel_->failure() || isOverdue()) handlers.onClientClose(*this);
}

std::optional<std::string> Client::readLine() {
  const Millis now = loop_.now();
  if (seatingPaidUntil_ > now + kSeatingCredit || readPaidUntil_ > now + kReadCredit) return std::nullopt;
  auto line = channel_->readLine();
  if (line) {
    readPaidUntil_ = std::max(readPaidUntil_, now) + costOf(line->size(), kReadBytesPerSecond);
  }
  if (line || !channel_->hasUnfinishedLine()) betweenLinesAt_ = loop_.now();
  return line;
}

bool Client::isOverdue() const {
  return loop_.now() >= (isPending() ? acceptedAt_ + kHandshakeLimit : betweenLinesAt_ + kLineLimit);
}

void Client::handOver(const Recipient& recipient) {
  if (standAloneQueue_.empty()) return;
  const Json message = std::move(standAloneQueue_.front());
  standAloneQueue_.pop_front();
  recipient(message);
}

}  // namespace velmora::gs
