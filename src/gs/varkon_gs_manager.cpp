#include "gs/varkon_gs_manager.h"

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
    if (hostsMetaData_ && serverAddress() != hostsMetaData_->pushedBy) forgetHostsMetaData();
    // The remote server's saved table already finds this build too old. The server pushes only a newer
    // table, so it will say nothing more: the update prompt is the answer.
    if (isRemoteServer(serverAddress()) && owner_.askForUpdateIfTooOld()) stayUnconfirmed();
  }));
}

void varkonGSManager::connectToServer(std::string host, Port port, std::string key) {
  connectTo(Endpoint{std::move(host), port}, std::move(key));
}

void varkonGSManager::connectToLocalServer(Port port, const std::string& key) {
  forgetHostsMetaData();
  connectToHeardHosts(options(Endpoint{}, key), port);
}

void varkonGSManager::connectStandAloneMode(InAppServer server, std::string key) {
  connectTo(std::move(server), std::move(key));
}

void varkonGSManager::disconnect() {
  VarkonGSClient::disconnect();
  forgetHostsMetaData();
}

void varkonGSManager::connectTo(std::variant<Endpoint, InAppServer> server, std::string key) {
  forgetHostsMetaData();
  connect(options(std::move(server), std::move(key)));
}

ConnectOptions varkonGSManager::options(std::variant<Endpoint, InAppServer> server, std::string key) const {
  return {.server = std::move(server),
          .handle = owner_.handle(),
          .data = owner_.playerData(),
          .key = std::move(key),
          .ping = true};
}

void varkonGSManager::showDefaultAlert(std::string_view titleKey) {
  if (!screensWithAlerts_.hasListeners()) owner_.showAlert(titleKey, "noNetworkText", "OKButtonText");
}

bool varkonGSManager::isRemoteServer(const std::optional<Endpoint>& server) const {
  const ConnectionSettings settings = owner_.connectionSettings();
  return server == Endpoint{settings.gameServerURL, settings.gameServerRemotePort};
}

void varkonGSManager::onMetaDataUpdate(const Json& table) {
  switch (owner_.updateMetaData(table)) {
    case MetaDataVerdict::Refused:
      // The player has been told that this host's games cannot be played with this build: nothing to wait
      // for.
      return disconnect();
    case MetaDataVerdict::RefusedForNewerBuild:
      // The server will not confirm this build, and the player has been told to update: that is the answer.
      return stayUnconfirmed();
    case MetaDataVerdict::NeedsNewerBuild: stayUnconfirmed(); break;
    case MetaDataVerdict::Merged: break;
  }
  const std::optional<Endpoint> server = serverAddress();
  if (isRemoteServer(server)) {
    saveToFile(table, savedGameMetaFileName, documentsFolder_);
  } else {
    hostsMetaData_ = HostsMetaData{server};
  }
}

void varkonGSManager::forgetHostsMetaData() {
  if (std::exchange(hostsMetaData_, std::nullopt)) owner_.forgetHostsMetaData();
}

}  // namespace velmora::gs
