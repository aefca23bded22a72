/// Every message between a client and a game server. docs/protocol.md gives their wire form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/json_fwd.h"
#include "gs/game_params.h"
#include "rules/game_data.h"
#include "rules/players_info.h"
#include "rules/turn_data.h"

namespace velmora::gs {

namespace msg {

/// A message that has none of the reader's keys, or the wrong shape for the one it has.
struct Unknown {};

// Both ways.

/// A line of a game's chat. From a client, the seat and the handle may name one of its computer seats.
struct GameMsg {
  std::string text;
  std::optional<rules::Seat> locIndex;
  std::optional<std::string> handle;
};

/// A line of the lobby's chat. The server puts the sender's handle and ": " before it.
struct GlobalMsg {
  std::string text;
};

// From a client.

struct Handshook {
  std::string key;
  std::optional<std::string> handle;
  /// The player record: an object of plain values, never null.
  std::shared_ptr<const Json> data;
};

struct CreateGame {
  GameParams params;
};

struct JoinGame {
  std::string game_id;
};

struct CancelGame {
  std::string game_id;
};

struct StartGame {
  std::string game_id;
};

struct FinishGame {
  std::string game_id;
};

/// A game is listed when it matches each field that is present.
struct GetGames {
  std::optional<std::string> game_state;
  std::optional<int> players_max;
  std::optional<std::string> game_tag;
  /// A field was present with a value of the wrong type, which no game's field equals. Only the reader sets
  /// it.
  bool matchesNone = false;
};

struct LeaveGame {};

struct RejoinGame {
  std::string game_id;
  std::string old_client_id;
};

struct Ping {
  std::int64_t ts = 0;
};

// From a server.

struct Handshake {};

struct ClientConfirmed {
  std::string id;
};

struct Pong {
  std::int64_t ts = 0;
};

struct GameListEntry {
  std::string id;
  std::optional<std::string> host;
  std::optional<int> port;
  /// "open", "start", "finished" or "closed".
  std::string state;
  int players_max = 0;
  std::optional<std::string> tag;
  /// In join order, so the creator comes first.
  std::vector<rules::PlayerInfoEntry> playersInfo;
};

struct GameList {
  std::vector<GameListEntry> games;
};

struct MetaDataUpdate {
  /// The server's rules data: an object, never null.
  std::shared_ptr<const Json> table;
};

struct GameCreate {
  std::string game_id;
};

struct GameStart {
  std::string player_handle;
  /// The player's place in join order, from 1.
  int player_num = 0;
  /// The number of seats in play.
  int player_count = 0;
};

/// The game is over for this client.
struct GameCancel {
  enum class Reason {
    Canceled,
    /// It asked to rejoin, but its seat has been given to someone else.
    SeatTaken,
    /// It asked to join or rejoin and got no answer, which is how a server says that the game is gone.
    GameGone,
  };
  Reason reason = Reason::Canceled;
};

struct GameJoin {
  std::string player;
  std::string game_id;
};

struct GameLeave {
  std::string player;
  std::optional<rules::Seat> locIndex;
};

}  // namespace msg

using ClientMessage =
    std::variant<msg::Unknown, msg::Handshook, msg::CreateGame, msg::JoinGame, msg::CancelGame, msg::GameMsg,
                 msg::GlobalMsg, rules::SeatMessage, rules::TurnData, msg::StartGame, msg::FinishGame,
                 msg::GetGames, msg::LeaveGame, msg::RejoinGame, msg::Ping>;

using ServerMessage =
    std::variant<msg::Unknown, rules::GameData, msg::GameMsg, msg::Handshake, msg::ClientConfirmed, msg::Pong,
                 rules::PlayersInfo, msg::GameList, msg::MetaDataUpdate, msg::GameCreate, msg::GameStart,
                 msg::GameCancel, msg::GameJoin, msg::GameLeave, msg::GlobalMsg>;

}  // namespace velmora::gs
