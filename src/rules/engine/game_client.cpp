/*
 * Turns typed messages into their wire form and queues them through the client's own `send`.
 */
#include "rules/engine/game_client.h"

#include "base/json.h"
#include "rules/codec/messages_json.h"

namespace velmora::rules {

void GameClient::sendGameData(const GameData& message) {
  send(encodeGameData(message));
}

void GameClient::sendPlayersInfo(const PlayersInfo& info) {
  send(encodePlayersInfo(info));
}

}  // namespace velmora::rules
