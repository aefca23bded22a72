#include "gs/server/client.h"

#include <algorithm>
#include <utility>

#include "gs/protocol/codec.h"
#include "gs/protocol/player_record.h"
#include "gs/utils.h"

namespace velmora::gs {
namespace {

constexpr std::size_t kChatBacklogLines = kMaxQueuedLines / 4;
constexpr std::size_t kChatBacklogBytes = kMaxQueuedBytes / 4;

/// Sixty seating requests in a row are read at full speed, and after that one a second.
constexpr Millis kSeatingRequestCost = 1s;
constexpr Millis kSeatingCredit = 60 * kSeatingRequestCost;

}  // namespace

// In both constructors the timer holds the callbacks, so that one can destroy the record while it runs.

Client::Client(EventLoop& loop, std::unique_ptr<Stream> socket, Millis phase, const Handlers& handlers)
    : loop_(loop), player_id_(uuid()), channel_(std::move(socket)) {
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

void Client::sendChat(const Json& message) {
  const bool farBehind = channel_ && (channel_->queuedLines() >= kChatBacklogLines ||
                                      channel_->queuedBytes() >= kChatBacklogBytes);
  if (!farBehind) send(message);
}

void Client::countSeatingRequest() {
  seatingPaidUntil_ = std::max(seatingPaidUntil_, loop_.now()) + kSeatingRequestCost;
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
  if (seatingPaidUntil_ > loop_.now() + kSeatingCredit) return std::nullopt;
  auto line = channel_->readLine();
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
