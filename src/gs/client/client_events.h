/// What the game-server client announces.
#pragma once

#include <cstdint>
#include <string>

#include "base/json_fwd.h"
#include "base/signal.h"
#include "gs/protocol/messages.h"

namespace velmora::gs {

struct ClientEvents {
  /// The TCP connection is made; the server has yet to confirm it.
  Signal<> SocketConnect;
  /// The server has confirmed the client.
  Signal<> ClientConnect;
  /// The connection has ended, for whatever reason.
  Signal<> ClientClose;

  /// A failure is announced once, by one of these two, and leaves the client disconnected. They carry the
  /// text to show: the socket's error, or "timeout" for a server that has stopped answering.
  Signal<std::string> ClientError;
  Signal<std::string> ClientTimeout;

  Signal<std::int64_t> ClientPing;
  /// A whole message that none of the other events is for.
  Signal<Json> ClientData;
  Signal<Json> ClientGameMetaDataUpdate;

  /// The lobby's chat: the sender's handle, ": " and the text.
  Signal<std::string> GlobalMsg;
  Signal<msg::GameList> GameList;

  Signal<msg::GameCreate> GameCreate;
  /// Someone has joined or rejoined, perhaps this client.
  Signal<msg::GameJoin> GameJoin;
  Signal<msg::GameLeave> GameLeave;
  Signal<rules::PlayersInfo> GamePlayersInfo;
  /// Once per game and before its first game data, also for a client that was cut off at the start.
  Signal<msg::GameStart> GameStart;
  Signal<rules::GameData> GameData;
  Signal<msg::GameMsg> GameMsg;
  /// The game was cancelled, or a join or a rejoin came to nothing.
  Signal<msg::GameCancel> GameCancel;
};

}  // namespace velmora::gs
