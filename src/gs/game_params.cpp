/*
 * Writes a game's parameters as JSON and reads them back. Reading checks each field alone, so one
 * bad value costs that field and no other: an optional one ends up empty, a plain one takes its
 * default. Both functions spell out the same member names, so a field renamed or added in one must
 * be changed in the other too.
 */
#include "gs/game_params.h"

#include <cstdint>

#include "base/json.h"
#include "rules/types.h"

namespace velmora::gs {
namespace {

constexpr int kFewestSeats = 2;
constexpr int kMostSeats = rules::kSeats.size();

// The enums here count up from 1 without gaps, so a range check is enough: with
// `multiType::Remote` as `last`, 2 gives Remote and 3 gives nothing. When an enum gains a new last
// value, the callers must pass that one, or it reads as absent.
template <class Enum>
std::optional<Enum> asEnum(const Json& value, Enum last) {
  const auto number = asInt(value, 1, static_cast<int>(last));
  if (!number) return std::nullopt;
  return static_cast<Enum>(*number);
}

}  // namespace

Json toJson(const GameParams& params) {
  Json json{{"name", params.name}, {"type", params.type}};
  putIfPresent(json, "multi", params.multi);
  putIfPresent(json, "act", params.act);
  json["hasStarted"] = params.hasStarted;
  json["hasEnded"] = params.hasEnded;
  json["extendedRules"] = params.extendedRules;
  putIfPresent(json, "players_max", params.players_max);
  putIfPresent(json, "allowAI", params.allowAI);
  putIfPresent(json, "isPrivateGame", params.isPrivateGame);
  putIfPresent(json, "game_criteria", params.game_criteria);
  putIfPresent(json, "allowPeeks", params.allowPeeks);
  putIfPresent(json, "showScores", params.showScores);
  putIfPresent(json, "gameId", params.gameId);
  putIfPresent(json, "host", params.host);
  putIfPresent(json, "port", params.port);
  putIfPresent(json, "clientID", params.clientID);
  putIfPresent(json, "playerNum", params.playerNum);
  putIfPresent(json, "score", params.score);
  putIfPresent(json, "position", params.position);
  return json;
}

GameParams readGameParams(const Json& json) {
  // With eight seats a `players_max` of 9 is dropped, not lowered to 8. `position` starts at 0
  // because 0 marks an unranked seat, and `score` is the one number with no range.
  return {
      .name = asString(member(json, "name")).value_or(""),
      .type = asEnum(member(json, "type"), gameType::Multi).value_or(gameType::Single),
      .multi = asEnum(member(json, "multi"), multiType::Remote),
      .act = asEnum(member(json, "act"), GameStartAction::JOIN),
      .hasStarted = asBool(member(json, "hasStarted")).value_or(false),
      .hasEnded = asBool(member(json, "hasEnded")).value_or(false),
      .extendedRules = asBool(member(json, "extendedRules")).value_or(false),
      .players_max = asInt(member(json, "players_max"), kFewestSeats, kMostSeats),
      .allowAI = asBool(member(json, "allowAI")),
      .isPrivateGame = asBool(member(json, "isPrivateGame")),
      .game_criteria = asString(member(json, "game_criteria")),
      .allowPeeks = asBool(member(json, "allowPeeks")),
      .showScores = asBool(member(json, "showScores")),
      .gameId = asString(member(json, "gameId")),
      .host = asString(member(json, "host")),
      .port = asInt(member(json, "port"), 0, std::numeric_limits<std::uint16_t>::max()),
      .clientID = asString(member(json, "clientID")),
      .playerNum = asInt(member(json, "playerNum"), kFewestSeats, kMostSeats),
      .score = asInt(member(json, "score")),
      .position = asInt(member(json, "position"), 0, kMostSeats),
  };
}

}  // namespace velmora::gs
