/// The wire form of the messages between the engine and its clients.
///
/// Each function takes or gives a whole message, its naming key included. A decoder gives nothing for a
/// message of the wrong shape or with a value out of range, so whatever it does give is safe to index with.
#pragma once

#include <optional>
#include <vector>

#include "base/json_fwd.h"
#include "rules/game_data.h"
#include "rules/players_info.h"
#include "rules/turn_data.h"

namespace velmora::rules {

/// {"_game_data": code, "data": payload}
Json encodeGameData(const GameData& message);
std::optional<GameData> decodeGameData(const Json& message);

/// {"_set_player_turn_data": seat, "phase": phase, "turnData": payload}
Json encodeTurnData(const TurnData& move);
std::optional<TurnData> decodeTurnData(const Json& message);

/// {"_set_game_player_loc": seat, "type": player type, "name": optional}
Json encodeSeatMessage(const SeatMessage& request);
std::optional<SeatMessage> decodeSeatMessage(const Json& message);

/// {"_players_info": 1, "info": entries, ...}
Json encodePlayersInfo(const PlayersInfo& info);
std::optional<PlayersInfo> decodePlayersInfo(const Json& message);

/// The bare list of entries, as a game list carries it.
Json encodePlayerInfoEntries(const std::vector<PlayerInfoEntry>& entries);
std::optional<std::vector<PlayerInfoEntry>> decodePlayerInfoEntries(const Json& list);

}  // namespace velmora::rules
