/// The app's one game-server client, with its ways to connect, its default alerts and the metadata cache.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "gs/client/varkon_gs_client.h"
#include "gs/client_owner.h"

namespace velmora::gs {

/// The file in the documents folder, without its ".json", that holds the rules data last pushed.
inline constexpr std::string_view savedGameMetaFileName = "gameMetaData";

class varkonGSManager : public VarkonGSClient {
 public:
  varkonGSManager(Environment environment, ClientOwner& owner, Path documentsFolder);

  void connectToServer(std::string host, Port port, std::string key);
  /// Searches, for as long as it takes, and connects to the first host heard that confirms the client
  /// (`connectToHeardHosts`).
  void connectToLocalServer(Port port, const std::string& key);
  void connectStandAloneMode(InAppServer server, std::string key);
  /// Also takes back the rules data that the host of the games pushed, unless it is the remote server.
  void disconnect() override;

  /// True while the app holds rules data that a host other than the remote server pushed for its games.
  bool holdsHostsMetaData() const { return hostsMetaData_.has_value(); }

  /// A screen that shows its own alert for ClientError and ClientTimeout keeps this while it is up.
  [[nodiscard]] Subscription suppressDefaultAlerts() {
    return screensWithAlerts_.on([] {});
  }

 private:
  void connectTo(std::variant<Endpoint, InAppServer> server, std::string key);
  ConnectOptions options(std::variant<Endpoint, InAppServer> server, std::string key) const;
  void showDefaultAlert(std::string_view titleKey);
  bool isRemoteServer(const std::optional<Endpoint>& server) const;
  void onMetaDataUpdate(const Json& table);
  void forgetHostsMetaData();

  /// Rules data that a host other than the configured remote server pushed, and the app holds for the games
  /// on that host alone, so that no host on the local network can change or block the next games'. Only
  /// what the remote server pushes is kept in the file.
  struct HostsMetaData {
    /// None for the in-app server.
    std::optional<Endpoint> pushedBy;
  };

  ClientOwner& owner_;
  Path documentsFolder_;
  /// None while the app holds only the build's rules data and the saved table.
  std::optional<HostsMetaData> hostsMetaData_;
  Signal<> screensWithAlerts_;
  Subscriptions subscriptions_;
};

}  // namespace velmora::gs
