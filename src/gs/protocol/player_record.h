/// The record with which a client introduces its player and its build: the handshake's `player_data`.
#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"
#include "gs/protocol/constants.h"

namespace velmora::gs {

struct PlayerRecord {
  /// For the server alone: it is passed on to no other client.
  std::optional<std::string> email;
  int xp = 0;
  int win = 0;
  int play = 0;
  int rank = 0;
  std::string gameName{kGameKey};
  std::string deviceId;
  std::string deviceModel;
  int clientBuildNum = 0;
  std::string targetAppStore;
  /// The version of the rules data that the app holds.
  int metaDataVersion = 0;
};

/// Adds `device`, the kind of system that this build runs on.
Json toJson(const PlayerRecord& record);
/// A field that is missing or of the wrong type reads as 0 or as empty.
PlayerRecord readPlayerRecord(const Json& json);

}  // namespace velmora::gs
