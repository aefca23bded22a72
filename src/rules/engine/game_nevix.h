/// The rules engine: one game inside a game server, from seating to the ranking.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event_loop.h"
#include "base/signal.h"
#include "rules/engine/game_client.h"
#include "rules/engine/seating.h"
#include "rules/replication.h"
#include "rules/turn_data.h"

namespace velmora::rules {

class TurnCycle;

enum class GameStatus : std::uint8_t { Open, Started, Finished, Closed };

/// "open", "start", "finished" or "closed", as game lists have it.
std::string_view statusName(GameStatus status);

struct GameOptions {
  std::string game_id{};
  std::string name{};  ///< The game's key, by which game lists filter.
  std::optional<std::string> host{};
  std::optional<int> port{};
  std::optional<std::string> game_criteria{};  ///< The tag that the creator typed.
  GameInfo gameInfo{};
  std::uint64_t seed = 0;  ///< Decides the worker pool and the first player.
};

enum class RejoinResult : std::uint8_t { Rejoined, SeatTaken, Unknown };

/// The loop and the rules must outlive it. A listener must not destroy the game: drop it later, once it is
/// closed.
class Game_nevix {
 public:
  struct Events {
    /// Not for the creator, who joins in the constructor.
    Signal<GameClient*> GameJoin;
    Signal<GameClient*> GameLeave;
    /// Comes before the first game data.
    Signal<> GameStart;
    /// A rejoin has taken the place of this client, which is now in no game. There is no GameLeave for it.
    Signal<GameClient*> GameReplace;
    Signal<> GameFinish;
    Signal<> GameClose;
  };

  Game_nevix(EventLoop& loop, const RulesData& rules, GameOptions options, GameClient& initialPlayer);
  Game_nevix(const Game_nevix&) = delete;
  Game_nevix& operator=(const Game_nevix&) = delete;
  ~Game_nevix();

  void addPlayer(GameClient& client);

  /// The game goes on waiting for the leaver's seats. It closes when its last client has left.
  void removePlayer(GameClient& client);

  /// Joins a client in place of the one that had `oldId`, whether that one has left or is still listed. It
  /// gets the seats that are still free, the ownership if that one had it, the players info and, once
  /// started, GameState (and GameDone if the game is over).
  /// With any other result than `Rejoined`, nothing has happened and the host should tell the client why.
  RejoinResult rejoinPlayer(GameClient& client, const std::string& oldId);

  /// A refusal is answered to the sender alone, by a players info with `refused` set. Once started, a seat
  /// in play is not for the taking: it comes back to its holder by a rejoin, or goes to the owner's computer
  /// player.
  void setPlayerLocation(GameClient& client, const SeatMessage& request);

  /// Ignores a move for a seat that the client does not hold, and one that the turn has no place for.
  void setPlayerTurnData(const GameClient& client, const TurnData& move);

  /// Only while open, and with at least two seats.
  void startGame();
  void finish(std::vector<RankingEntry> ranking = {});
  void close();

  /// Sends a message of the host's own to every client.
  void broadcast(const Json& message) const;

  Events& events() { return events_; }
  const GameOptions& options() const { return options_; }
  const std::string& getId() const { return options_.game_id; }
  GameStatus getState() const { return state_; }
  const std::optional<std::string>& getTag() const { return options_.game_criteria; }
  int getPlayersMax() const { return options_.gameInfo.players_max; }
  /// The seats in play; 0 before the start.
  int getPlayerCount() const;
  /// In join order.
  std::vector<GameClient*> getPlayers() const { return seating_.clients(); }
  const std::vector<PlayerInfoEntry>& getPlayersInfo() const { return seating_.entries(); }

  bool holdsSeat(const GameClient& client, Seat seat) const;
  /// The client that created the game, or the one that rejoined in its place.
  bool isOwner(const GameClient& client) const { return seating_.isOwner(client); }
  /// The name of the player or computer player in a seat.
  std::optional<std::string> seatHandle(Seat seat) const;

  /// The engine's own copy of the game; null before the start.
  const Replica* table() const;

 private:
  void join(GameClient& client);
  void release(GameClient& client);
  void startWhenFull();
  void catchUp(GameClient& client);
  void publishGameData(const GameData& message) const;
  void publishPlayersInfo() const;
  PlayersInfo playersInfo() const;

  EventLoop& loop_;
  const RulesData& rules_;
  GameOptions options_;
  GameStatus state_ = GameStatus::Open;
  Seating seating_;
  std::unique_ptr<TurnCycle> turns_;
  GameDone result_;
  Events events_;
};

}  // namespace velmora::rules
