/// What the client manager and the mediator need from the app above them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "gs/protocol/constants.h"
#include "gs/protocol/player_record.h"

namespace velmora::gs {

struct ConnectionSettings {
  /// The remote server's host.
  std::string gameServerURL;
  Port gameServerRemotePort = gs::gameServerRemotePort;
  std::string gameServerRemoteKey;
  Port gameServerLocalPort = gs::gameServerLocalPort;
  std::string gameServerLocalKey;
};

/// What the app made of rules data that a server pushed, and what it told the player.
enum class MetaDataVerdict : std::uint8_t {
  /// This build cannot play by them, so nothing changed; the player is told that the host's games cannot be
  /// played with this build.
  Refused,
  Merged,
  /// Merged, and they ask for a newer build than this one, which the player is told.
  NeedsNewerBuild,
  /// Refused, and they ask for a newer build, which the player is told.
  RefusedForNewerBuild,
};

/// The getters are asked afresh for each connect, since nicknames and the remote configuration change.
class ClientOwner {
 public:
  virtual ~ClientOwner() = default;

  /// The user's name. The server makes one up for a player who has none.
  virtual std::optional<std::string> handle() const = 0;
  virtual PlayerRecord playerData() const = 0;
  virtual ConnectionSettings connectionSettings() const = 0;

  /// Merges the rules data that a server has pushed, and tells the player what they mean for this build.
  /// Only a table that it does not refuse is saved.
  virtual MetaDataVerdict updateMetaData(const Json& table) = 0;
  /// Takes back every table merged since the saved one: the build's rules data and the saved table remain.
  virtual void forgetHostsMetaData() = 0;
  /// Tells the player to update when the rules data held ask for a newer build, and says whether they do.
  virtual bool askForUpdateIfTooOld() = 0;
  /// A native alert with one button. The three texts are string keys.
  virtual void showAlert(std::string_view titleKey, std::string_view textKey, std::string_view buttonKey) = 0;
};

}  // namespace velmora::gs
