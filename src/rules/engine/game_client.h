/// What the engine needs of a client. A host implements it on its connection record.
#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"
#include "rules/game_data.h"
#include "rules/players_info.h"

namespace velmora::rules {

/// A client must leave its game before it is destroyed. Sending only queues: it never calls back into the
/// engine.
class GameClient {
 public:
  virtual ~GameClient() = default;

  /// The only proof of who rejoins; the engine shows it to no one.
  virtual std::string getId() const = 0;
  virtual std::string getPlayerHandle() const = 0;
  /// The player record of the handshake.
  virtual const Json& getPlayerData() const = 0;
  virtual std::optional<std::string> getHost() const { return std::nullopt; }
  virtual std::optional<int> getPort() const { return std::nullopt; }

  /// Queues a message in its wire form.
  virtual void send(const Json& message) = 0;

  /// These two encode the message and `send` it. A client in the same process may take it as it is.
  virtual void sendGameData(const GameData& message);
  virtual void sendPlayersInfo(const PlayersInfo& info);

  /// The client's own seat in its latest game. It stays after a leave, so that the host can name it.
  std::optional<Seat> getLocationIndex() const { return locIndex_; }
  void setLocationIndex(std::optional<Seat> seat) { locIndex_ = seat; }

  /// The game that the client is in. The engine sets and clears it.
  const std::optional<std::string>& getGameId() const { return gameId_; }
  void setGameId(std::optional<std::string> gameId) { gameId_ = std::move(gameId); }
  bool isInGame() const { return gameId_.has_value(); }

 private:
  std::optional<Seat> locIndex_;
  std::optional<std::string> gameId_;
};

}  // namespace velmora::rules
