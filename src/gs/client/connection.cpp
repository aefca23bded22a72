// The client's connection: making it, the handshake, losing it and making it again.
#include <algorithm>
#include <utility>

#include "base/json.h"
#include "base/overloaded.h"
#include "gs/client/server_link.h"
#include "gs/client/varkon_gs_client.h"
#include "gs/protocol/codec.h"

namespace velmora::gs {
namespace {

constexpr Millis kPingPeriod = 5s;
/// Far more than a player asks for while connecting, and far less than the send queue holds.
constexpr std::size_t kMaxWaiting = kMaxQueuedLines / 4;

}  // namespace

VarkonGSClient::VarkonGSClient(Environment environment)
    : environment_(std::move(environment)), seeker_(environment_.loop, environment_.network) {}

VarkonGSClient::~VarkonGSClient() = default;

void VarkonGSClient::connect(ConnectOptions options) {
  close();
  discoveryRetries_.cancel();
  sought_.reset();
  options_ = std::move(options);
  open();
}

void VarkonGSClient::connectToHeardHosts(ConnectOptions options, Port port) {
  close();
  options_.reset();
  discoveryRetries_.cancel();
  sought_.emplace(port, std::move(options));
  failedHosts_.clear();
  const auto error = seeker_.start([this](const std::vector<std::string>& addresses) { hear(addresses); });
  if (error) failToConnect(error);
}

void VarkonGSClient::failToConnect(std::error_code error) {
  close();
  options_.reset();
  sought_.reset();
  connectTimer_ = environment_.loop.after(0ms, [this, error] { fail(error, false); });
}

void VarkonGSClient::disconnect() {
  const bool wasOpen = link_ || confirmed_;
  close();
  discoveryRetries_.cancel();
  sought_.reset();
  options_.reset();
  waiting_.clear();
  forgetGame();
  if (wasOpen) events.ClientClose.emit();
}

void VarkonGSClient::reconnect(Millis delay) {
  const bool wasOpen = isConnected();
  close();
  // With nothing to connect to it fails, but after the delay like any attempt, so that a caller who tries
  // again on every failure does not spin.
  connectTimer_ = environment_.loop.after(delay, [this] {
    if (!options_) return fail(std::make_error_code(std::errc::not_connected), false);
    open();
  });
  if (wasOpen) events.ClientClose.emit();
}

bool VarkonGSClient::isConnected() const {
  return link_ && link_->isOpen();
}

std::optional<Endpoint> VarkonGSClient::serverAddress() const {
  const auto* server = options_ ? std::get_if<Endpoint>(&options_->server) : nullptr;
  if (!server) return std::nullopt;
  return *server;
}

bool VarkonGSClient::send(const ClientMessage& message) {
  if (!options_) return false;
  if (confirmed_) {
    write(message);
  } else if (waiting_.size() < kMaxWaiting) {
    waiting_.push_back(message);
  }
  return true;
}

void VarkonGSClient::processMsg(const Json& message) {
  std::visit(Overloaded{[&](const msg::Unknown&) { events.ClientData.emit(message); },
                        [&](const auto& known) { on(known); }},
             decodeServerMessage(message));
}

std::string VarkonGSClient::getPlayerHandle() const {
  return options_ ? options_->handle.value_or("") : "";
}

void VarkonGSClient::open() {
  const auto* server = std::get_if<Endpoint>(&options_->server);
  if (!server) return;
  linkId_ = ++lastLinkId_;
  link_ = std::make_unique<ServerLink>(environment_, *server, handlersFor(linkId_));
}

/// The calls of the link in use go to the client, those of a host being tried to its try.
ServerLink::Handlers VarkonGSClient::handlersFor(int linkId) {
  const auto onOpen = [this, linkId] {
    if (linkId == linkId_) return opened();
    const auto attempt = tries_.find(linkId);
    if (attempt == tries_.end()) return;
    attempt->second.handshakeLimit =
        environment_.loop.after(kHandshakeLimit, [this, linkId] { dropTry(linkId, {}, true); });
  };
  const auto onMessage = [this, linkId](const Json& message) {
    if (linkId == linkId_) return processMsg(message);
    if (tries_.contains(linkId)) onTryMessage(linkId, message);
  };
  const auto onFailure = [this, linkId](std::error_code error) {
    const bool timedOut = error == std::errc::timed_out;
    if (linkId == linkId_) return fail(error, isConnected() && timedOut);
    const auto attempt = tries_.find(linkId);
    if (attempt != tries_.end()) dropTry(linkId, error, attempt->second.link->isOpen() && timedOut);
  };
  return {onOpen, onMessage, onFailure};
}

void VarkonGSClient::opened() {
  EventLoop& loop = environment_.loop;
  connectTimer_ = loop.after(kHandshakeLimit, [this] { fail({}, true); });
  if (options_->ping) {
    ping_timer_ = loop.every(kPingPeriod, [this, &loop] {
      if (confirmed_) write(msg::Ping{loop.unixTime()});
    });
  }
  events.SocketConnect.emit();
}

/// The ticket and an unanswered create or join stay, for the next connection to take up.
void VarkonGSClient::close() {
  stopLookingForServer();
  tries_.clear();
  heardAgain_.clear();
  connectTimer_.cancel();
  joinTimer_.cancel();
  ping_timer_.cancel();
  link_.reset();
  linkId_ = 0;
  confirmed_ = false;
  stateOwed_ = false;
  game_id_.reset();
  player_num_ = 0;
}

void VarkonGSClient::fail(std::error_code error, bool serverFellSilent) {
  if (searchAgain(error, serverFellSilent)) return;
  report(error, serverFellSilent);
}

void VarkonGSClient::report(std::error_code error, bool serverFellSilent) {
  const bool wasOpen = isConnected();
  close();
  discoveryRetries_.cancel();
  sought_.reset();
  if (serverFellSilent) {
    events.ClientTimeout.emit("timeout");
  } else {
    events.ClientError.emit(error.message());
  }
  if (wasOpen) events.ClientClose.emit();
}

/// The host chosen from those that discovery heard failed before it confirmed: the client listens again,
/// and tries what it hears.
bool VarkonGSClient::searchAgain(std::error_code error, bool serverFellSilent) {
  if (!discoveryRetries_.active() || !sought_) return false;
  if (const auto failed = serverAddress();
      failed && std::ranges::find(failedHosts_, *failed) == failedHosts_.end()) {
    failedHosts_.push_back(*failed);
  }
  close();
  if (seeker_.searchAgain()) return false;
  lastError_ = error;
  lastServerFellSilent_ = serverFellSilent;
  return true;
}

void VarkonGSClient::write(const ClientMessage& message) {
  if (link_) {
    link_->send(encodeClientMessage(message));
  } else if (const auto* server = options_ ? std::get_if<InAppServer>(&options_->server) : nullptr) {
    (*server)(encodeClientMessage(message));
  }
}

void VarkonGSClient::on(const msg::Handshake& /*greeting*/) {
  if (options_) write(handshook());
}

msg::Handshook VarkonGSClient::handshook() const {
  return {options_->key, options_->handle, std::make_shared<const Json>(toJson(options_->data))};
}

void VarkonGSClient::on(const msg::ClientConfirmed& confirmation) {
  if (confirmed_) return;
  connectTimer_.cancel();
  // A connection lost from here on is made again to this server.
  sought_.reset();
  discoveryRetries_.cancel();
  confirmed_ = true;
  clientID_ = confirmation.id;
  askForGame();
  for (const ClientMessage& request : std::exchange(waiting_, {})) write(request);
  events.ClientConnect.emit();
}

void VarkonGSClient::on(const msg::Pong& pong) {
  events.ClientPing.emit(pong.ts);
}

void VarkonGSClient::on(const msg::MetaDataUpdate& update) {
  // A build that is too old gets this in place of a confirmation. The handshake's limit runs on until the
  // app has taken the table and found that it asks for a newer build.
  events.ClientGameMetaDataUpdate.emit(*update.table);
}

}  // namespace velmora::gs
