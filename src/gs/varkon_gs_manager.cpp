#include "gs/varkon_gs_manager.h"

#include <algorithm>
#include <utility>

namespace velmora::gs {

varkonGSManager::varkonGSManager(Environment environment, ClientOwner& owner, Path documentsFolder)
    : VarkonGSClient(std::move(environment)), owner_(owner), documentsFolder_(std::move(documentsFolder)) {
  subscriptions_.push_back(
      events.ClientError.on([this](const std::string&) { showDefaultAlert("connectToServerFailTitle"); }));
  subscriptions_.push_back(events.ClientTimeout.on(
      [this](const std::string&) { showDefaultAlert("connectToServerTimedoutTitle"); }));
  subscriptions_.push_back(
      events.ClientGameMetaDataUpdate.on([this](const Json& table) { onMetaDataUpdate(table); }));
  // A host that fails before it confirms hands the client on to the next that discovery heard, whose games
  // its rules data must not reach.
  subscriptions_.push_back(events.SocketConnect.on([this] {
    if (serverAddress() != metaDataPushedBy_) forgetHostsMetaData();
  }));
}

void varkonGSManager::connectToServer(std::string host, Port port, std::string key) {
  connectTo(Endpoint{std::move(host), port}, std::move(key));
}

void varkonGSManager::connectToLocalServer(Port port, const std::string& key) {
  search([this, port, key](const std::vector<std::string>& addresses) {
    std::vector<Endpoint> servers(addresses.size());
    std::ranges::transform(addresses, servers.begin(), [port](const std::string& address) {
      return Endpoint{address, port};
    });
    const Endpoint first = servers.front();
    servers.erase(servers.begin());
    connectTo(first, key, std::move(servers));
  });
}

void varkonGSManager::connectStandAloneMode(InAppServer server, std::string key) {
  connectTo(std::move(server), std::move(key));
}

void varkonGSManager::disconnect() {
  VarkonGSClient::disconnect();
  forgetHostsMetaData();
}

void varkonGSManager::connectTo(std::variant<Endpoint, InAppServer> server, std::string key,
                                std::optional<std::vector<Endpoint>> otherServersHeard) {
  forgetHostsMetaData();
  keepsMetaData_ = isRemoteServer(server);
  const bool discovered = otherServersHeard.has_value();
  connect({.server = std::move(server),
           .handle = owner_.handle(),
           .data = owner_.playerData(),
           .key = std::move(key),
           .ping = true,
           .otherServers = std::move(otherServersHeard).value_or(std::vector<Endpoint>{}),
           .discovered = discovered});
}

void varkonGSManager::showDefaultAlert(std::string_view titleKey) {
  if (!screensWithAlerts_.hasListeners()) owner_.showAlert(titleKey, "noNetworkText", "OKButtonText");
}

bool varkonGSManager::isRemoteServer(const std::variant<Endpoint, InAppServer>& server) const {
  const ConnectionSettings settings = owner_.connectionSettings();
  const auto* endpoint = std::get_if<Endpoint>(&server);
  return endpoint && *endpoint == Endpoint{settings.gameServerURL, settings.gameServerRemotePort};
}

void varkonGSManager::onMetaDataUpdate(const Json& table) {
  if (!owner_.updateMetaData(table)) return;
  if (keepsMetaData_) {
    saveToFile(table, savedGameMetaFileName, documentsFolder_);
  } else {
    holdsHostsMetaData_ = true;
    metaDataPushedBy_ = serverAddress();
  }
}

void varkonGSManager::forgetHostsMetaData() {
  if (std::exchange(holdsHostsMetaData_, false)) owner_.forgetMetaData();
}

}  // namespace velmora::gs
