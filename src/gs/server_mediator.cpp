/*
 * Turns a game's parameters into one of four connections: an in-app server for a single player,
 * the remote server, a server hosted on the local network, or a search for such a host. Every
 * start ends the previous connection first. Client events then come back through report, which
 * updates isConnected_ and tells the listeners.
 */
#include "gs/server_mediator.h"

#include <utility>

#include "gs/server/varkon_gs.h"

namespace velmora::gs {

serverMediator::serverMediator(Environment environment, varkonGSManager& client, const ClientOwner& owner,
                               Random random)
    : environment_(std::move(environment)), clientInstance_(client), owner_(owner), random_(random) {
  ClientEvents& events = client.events;
  subscriptions_.push_back(
      events.ClientConnect.on([this] { report(connectResults::ClientConnectOK, "connected"); }));
  subscriptions_.push_back(events.ClientTimeout.on(
      [this](const std::string& text) { report(connectResults::ClientTimeout, text); }));
  subscriptions_.push_back(
      events.ClientError.on([this](const std::string& text) { report(connectResults::ClientError, text); }));
}

serverMediator::~serverMediator() {
  disconnect();
}

void serverMediator::start(const GameParams& params) {
  disconnect();
  const ConnectionSettings settings = owner_.connectionSettings();
  if (params.type == gameType::Single) {
    playAlone(settings);
  } else if (params.multi != multiType::Local) {
    clientInstance_.connectToServer(settings.gameServerURL, settings.gameServerRemotePort,
                                    settings.gameServerRemoteKey);
  } else if (params.act == GameStartAction::CREATE) {
    hostLocalGame(settings);
  } else {
    clientInstance_.connectToLocalServer(settings.gameServerLocalPort, settings.gameServerLocalKey);
  }
}

void serverMediator::disconnect() {
  // Cleared by hand, since report lowers the flag only when the client raises an error or a
  // timeout.
  isConnected_ = false;
  clientInstance_.disconnect();
  if (serverInstance_) {
    serverInstance_->retire();
    retiredServers_.push_back(std::move(serverInstance_));
  }
  // Servers are freed only here or with the mediator, so one whose last joiner leaves later stays
  // until the next call.
  std::erase_if(retiredServers_, [](const auto& server) { return server->getClientCount() == 0; });
}

void serverMediator::playAlone(const ConnectionSettings& settings) {
  serverInstance_ = std::make_unique<VarkonGS>(environment_, settings.gameServerLocalKey, random_.fork());
  // The server's messages go straight into the client's processMsg, and the returned InAppServer
  // is the end that the client connects to.
  InAppServer server =
      serverInstance_->serveStandAlone([this](const Json& message) { clientInstance_.processMsg(message); });
  clientInstance_.connectStandAloneMode(std::move(server), settings.gameServerLocalKey);
}

void serverMediator::hostLocalGame(const ConnectionSettings& settings) {
  serverInstance_ = std::make_unique<VarkonGS>(environment_, settings.gameServerLocalKey, random_.fork());
  // On failure serverInstance_ stays set, and the next disconnect retires it.
  if (const auto error = serverInstance_->serveLocalNetwork(settings.gameServerLocalPort)) {
    return clientInstance_.failToConnect(error);
  }
  // Not by discovery, which might find another host first.
  const Endpoint listener = serverInstance_->ownEnd();
  clientInstance_.connectToServer(listener.host, listener.port, settings.gameServerLocalKey);
}

void serverMediator::report(connectResults result, const std::string& data) {
  // Set before the emit, so a listener that asks isConnected gets the new answer.
  isConnected_ = result == connectResults::ClientConnectOK;
  results_.emit(result, data);
}

}  // namespace velmora::gs
