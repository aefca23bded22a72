/*
 * Converts the list of connected clients, with the game's options and the awaited moves, to JSON
 * and back. The bare entry list has its own pair of functions, and the full message is built
 * around the same entry code. Reading is strict about seats and the list's shape but lenient about
 * handles and game options, where a bad value is dropped or replaced.
 */
#include "rules/codec/messages_json.h"
#include "rules/codec/wire.h"

namespace velmora::rules {
namespace {

using namespace wire;

/// Onlookers are listed too, so there may be many more clients than seats.
constexpr std::size_t kMaxEntries = 4096;

// The "AIs" list is written even when it is empty, while the other keys after the handle appear
// only when they hold something.
Json writeEntry(const PlayerInfoEntry& entry) {
  Json row = {{"handle", entry.handle}};
  if (entry.data) row["data"] = *entry.data;
  putIfPresent(row, "host", entry.host);
  putIfPresent(row, "port", entry.port);
  row["AIs"] = writeEach(entry.AIs, [](const ComputerSeat& computer) {
    return Json{{"locIndex", number(computer.locIndex)}, {"handle", computer.handle}};
  });
  if (entry.locIndex) row["locIndex"] = number(*entry.locIndex);
  return row;
}

// A missing or unacceptable handle becomes an empty one. The inner tryRead keeps the failure here,
// so that one bad name does not cost the whole list.
std::string readHandle(const Json& row) {
  return tryRead(member(row, "handle"), readName).value_or("");
}

ComputerSeat readComputerSeat(const Json& row) {
  return {readSeat(member(row, "locIndex")), readHandle(row)};
}

// Data that is not an object is dropped. An object is copied into shared storage, so the entry
// does not depend on the message it came from. A seat that is present but invalid, by contrast,
// rejects the entry.
PlayerInfoEntry readEntry(const Json& row) {
  require(row.is_object());
  const Json& data = member(row, "data");
  return {.handle = readHandle(row),
          .locIndex = readIfPresent(member(row, "locIndex"), readSeat),
          .AIs = readList(member(row, "AIs"), kSeats.size(), readComputerSeat),
          .data = data.is_object() ? std::make_shared<const Json>(data) : nullptr,
          .host = asString(member(row, "host")),
          .port = asInt(member(row, "port"))};
}

std::vector<PlayerInfoEntry> readEntries(const Json& list) {
  return readList(list, kMaxEntries, readEntry);
}

Json writeGameInfo(const GameInfo& options) {
  Json record = {{"players_max", options.players_max},     {"allowAI", options.allowAI},
                 {"allowPeeks", options.allowPeeks},       {"showScores", options.showScores},
                 {"isPrivateGame", options.isPrivateGame}, {"extendedRules", options.extendedRules}};
  putIfPresent(record, "pplAllocFactor", options.pplAllocFactor);
  return record;
}

// Only the record's own shape is required. A missing player maximum falls back to the default of
// GameInfo, and the flags are read with isSet instead of being demanded.
GameInfo readGameInfo(const Json& record) {
  require(record.is_object());
  return {.players_max = asInt(member(record, "players_max")).value_or(GameInfo().players_max),
          .allowAI = isSet(member(record, "allowAI")),
          .allowPeeks = isSet(member(record, "allowPeeks")),
          .showScores = isSet(member(record, "showScores")),
          .isPrivateGame = isSet(member(record, "isPrivateGame")),
          .extendedRules = isSet(member(record, "extendedRules")),
          .pplAllocFactor = asNumber(member(record, "pplAllocFactor"))};
}

Json writeAwaited(const AwaitedMoves& awaited) {
  return {{"turn", awaited.turn},
          {"step", number(awaited.step)},
          {"picksMade", awaited.picksMade},
          {"seats", writeNumbers(awaited.seats)}};
}

// Unlike the detail of a game state, this accepts NotStarted as a step.
AwaitedMoves readAwaited(const Json& record) {
  return {.turn = readCount(member(record, "turn")),
          .step = readKey(member(record, "step"), TurnStep::NotStarted, TurnStep::GameOver),
          .picksMade = readCount(member(record, "picksMade")),
          .seats = readSeatSet(member(record, "seats"))};
}

// The marker key must be set, or the message is not taken for a player list.
PlayersInfo readPlayersInfo(const Json& message) {
  require(isSet(member(message, "_players_info")));
  // What a remote server puts under "gameInfo" is its own affair, and must not cost the list.
  PlayersInfo info{.info = readEntries(member(message, "info")),
                   .gameInfo = tryRead(member(message, "gameInfo"), readGameInfo),
                   .refused = readIfPresent(member(message, "refused"), readSeat),
                   .ap = readSeatSet(member(message, "ap")),
                   .awaited = readIfPresent(member(message, "awaited"), readAwaited)};
  // Read after the initialiser because its limit is the length of the list just read: with 3
  // entries, the place must be one of those 3.
  info.you = readIfPresent(member(message, "you"),
                           [&](const Json& you) { return readPlace(you, info.info.size()); });
  return info;
}

}  // namespace

// Absent options and an empty "ap" are left out. The place under "you" refers to the order of
// "info", so the entries must be written in the order they are held.
Json encodePlayersInfo(const PlayersInfo& info) {
  Json message = {{"_players_info", 1}, {"info", encodePlayerInfoEntries(info.info)}};
  if (info.gameInfo) message["gameInfo"] = writeGameInfo(*info.gameInfo);
  if (info.you) message["you"] = writePlace(*info.you);
  if (info.refused) message["refused"] = number(*info.refused);
  if (!info.ap.empty()) message["ap"] = writeNumbers(info.ap);
  if (info.awaited) message["awaited"] = writeAwaited(*info.awaited);
  return message;
}

std::optional<PlayersInfo> decodePlayersInfo(const Json& message) {
  return tryRead(message, readPlayersInfo);
}

Json encodePlayerInfoEntries(const std::vector<PlayerInfoEntry>& entries) {
  return writeEach(entries, writeEntry);
}

// A single malformed entry makes the whole result empty; there is no partial list.
std::optional<std::vector<PlayerInfoEntry>> decodePlayerInfoEntries(const Json& list) {
  return tryRead(list, readEntries);
}

}  // namespace velmora::rules
