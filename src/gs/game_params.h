/// The parameters of one game: the set-up screens fill them in, and creating the game sends them whole.
#pragma once

#include <optional>
#include <string>

#include "base/json_fwd.h"

namespace velmora::gs {

enum class gameType { Single = 1, Multi = 2 };
enum class multiType { Local = 1, Remote = 2 };
enum class GameStartAction { CREATE = 1, JOIN = 2 };

/// An optional field is absent until a screen has written it.
struct GameParams {
  /// The game's short key.
  std::string name;
  gameType type = gameType::Single;
  std::optional<multiType> multi;
  std::optional<GameStartAction> act;
  bool hasStarted = false;
  bool hasEnded = false;
  bool extendedRules = false;

  /// 2 to 8.
  std::optional<int> players_max;
  std::optional<bool> allowAI;
  std::optional<bool> isPrivateGame;
  /// The tag shown in the game list.
  std::optional<std::string> game_criteria;
  /// No screen sets these two; a server passes on what other clients give it.
  std::optional<bool> allowPeeks;
  std::optional<bool> showScores;

  std::optional<std::string> gameId;
  std::optional<std::string> host;
  std::optional<int> port;
  std::optional<std::string> clientID;
  /// The number of seats in play, 2 to 8.
  std::optional<int> playerNum;

  std::optional<int> score;
  /// 1 for the winner, 0 for a seat that is not in the ranking.
  std::optional<int> position;

  bool operator==(const GameParams&) const = default;
};

Json toJson(const GameParams& params);
/// A field of the wrong type or out of its range counts as absent.
GameParams readGameParams(const Json& json);

}  // namespace velmora::gs
