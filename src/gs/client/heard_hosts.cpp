// The hosts that discovery hears, tried side by side until one confirms the client.
#include <algorithm>
#include <utility>

#include "base/json.h"
#include "base/overloaded.h"
#include "gs/client/varkon_gs_client.h"
#include "gs/protocol/codec.h"

namespace velmora::gs {

/// The seeker listens on while the hosts are tried, so that one heard later, perhaps the real one past a
/// crowd of strangers, is tried at once too.
void VarkonGSClient::hear(const std::vector<std::string>& addresses) {
  if (!sought_) return;
  const auto& [port, options] = *sought_;
  if (!options_) options_ = options;
  if (!discoveryRetries_.active()) {
    lastError_ = std::make_error_code(std::errc::timed_out);
    lastServerFellSilent_ = false;
    // Rules data that a host pushed tell the player more than a time-out would.
    discoveryRetries_ = environment_.loop.after(kDiscoveryRetryLimit, [this] {
      if (!takePushedAnswer()) report(lastError_, lastServerFellSilent_);
    });
  }
  for (const std::string& address : addresses) {
    const Endpoint server{address, port};
    if (std::ranges::any_of(tries_, [&](const auto& attempt) { return attempt.second.server == server; })) {
      continue;
    }
    if (std::ranges::find(failedHosts_, server) != failedHosts_.end()) {
      if (std::ranges::find(heardAgain_, server) == heardAgain_.end()) heardAgain_.push_back(server);
    } else if (tries_.size() < kMostTries) {
      startTry(server);
    }
  }
  // Without a socket to listen on, the hosts heard so far are all there is.
  static_cast<void>(seeker_.searchAgain());
  settleTries();
}

void VarkonGSClient::startTry(const Endpoint& server) {
  if (tries_.empty() && !link_) options_->server = server;
  const int linkId = ++lastLinkId_;
  Try& attempt = tries_[linkId];
  attempt.server = server;
  attempt.link = std::make_unique<ServerLink>(environment_, server, handlersFor(linkId));
}

void VarkonGSClient::onTryMessage(int linkId, const Json& message) {
  Try& attempt = tries_.at(linkId);
  std::visit(Overloaded{[&](const msg::Handshake&) { attempt.link->send(encodeClientMessage(handshook())); },
                        [&](const msg::ClientConfirmed&) {
                          adopt(linkId);
                          processMsg(message);
                        },
                        // A server pushes this before it confirms only a build that it will never confirm.
                        [&](const msg::MetaDataUpdate& update) {
                          attempt.pushed = update;
                          attempt.handshakeLimit.cancel();
                          settleTries();
                        },
                        [](const auto&) {}},
             decodeServerMessage(message));
}

void VarkonGSClient::dropTry(int linkId, std::error_code error, bool serverFellSilent) {
  const auto attempt = tries_.find(linkId);
  if (attempt == tries_.end()) return;
  if (std::ranges::find(failedHosts_, attempt->second.server) == failedHosts_.end()) {
    failedHosts_.push_back(attempt->second.server);
  }
  tries_.erase(attempt);
  lastError_ = error;
  lastServerFellSilent_ = serverFellSilent;
  settleTries();
}

/// Once no host is being tried, those that failed and were heard again are tried; with none of those, a
/// host that pushed rules data in place of a confirmation is taken.
void VarkonGSClient::settleTries() {
  const auto pushed = [](const auto& attempt) { return attempt.second.pushed.has_value(); };
  if (!std::ranges::all_of(tries_, pushed)) return;
  if (!heardAgain_.empty()) {
    for (const Endpoint& server : std::exchange(heardAgain_, {})) startTry(server);
    return;
  }
  takePushedAnswer();
}

/// The first tried of the hosts that pushed rules data becomes the server, and its data are taken, so that
/// the player learns why it will not confirm this build.
bool VarkonGSClient::takePushedAnswer() {
  const auto answer =
      std::ranges::find_if(tries_, [](const auto& attempt) { return attempt.second.pushed.has_value(); });
  if (answer == tries_.end()) return false;
  const msg::MetaDataUpdate update = *answer->second.pushed;
  adopt(answer->first);
  on(update);
  return true;
}

/// The host becomes the client's server, as though it had been connected to alone; the others are closed
/// and the seeker stops.
void VarkonGSClient::adopt(int linkId) {
  auto chosen = tries_.extract(linkId);
  tries_.clear();
  heardAgain_.clear();
  stopLookingForServer();
  options_->server = chosen.mapped().server;
  link_ = std::move(chosen.mapped().link);
  linkId_ = linkId;
  opened();
}

}  // namespace velmora::gs
