// The codec for what a client sends.
#include <array>

#include "base/text.h"
#include "gs/protocol/codec.h"
#include "gs/protocol/fields.h"
#include "rules/codec/messages_json.h"

namespace velmora::gs {
namespace {

// An object with no key at all matches no reader, so `decodeClientMessage` turns it back into
// `Unknown`.
Json encode(const msg::Unknown& /*message*/) {
  return Json::object();
}

// The 1 only makes the key present: `readHandshook` ignores that value and takes what it needs
// from the fields beside it.
Json encode(const msg::Handshook& answer) {
  Json message{{"_handshook", 1}, {"key", answer.key}};
  putIfPresent(message, "handle", answer.handle);
  // `data` must point to a record here. `readHandshook` ensures that even when the message has
  // none, as `plainFields` then gives an empty object.
  message["data"] = *answer.data;
  return message;
}

Json encode(const msg::CreateGame& request) {
  return {{"_create_game", 1}, {"params", toJson(request.params)}};
}

Json encode(const msg::JoinGame& request) {
  return {{"_join_game", 1}, {"game_id", request.game_id}};
}

Json encode(const msg::CancelGame& request) {
  return {{"_game_cancel", request.game_id}};
}

Json encode(const msg::GameMsg& line) {
  return encodeGameMsg(line);
}

Json encode(const msg::GlobalMsg& line) {
  return {{"_global_msg", line.text}};
}

Json encode(const rules::SeatMessage& request) {
  return rules::encodeSeatMessage(request);
}

Json encode(const rules::TurnData& move) {
  return rules::encodeTurnData(move);
}

Json encode(const msg::StartGame& request) {
  return {{"_game_start_request", request.game_id}};
}

Json encode(const msg::FinishGame& request) {
  return {{"_game_finish_request", request.game_id}};
}

// Filters that are not set are left out, but the key is written even with an empty object.
// `matchesNone` is not sent; `readGetGames` works it out from the filter's fields.
Json encode(const msg::GetGames& request) {
  Json filter = Json::object();
  putIfPresent(filter, "game_state", request.game_state);
  putIfPresent(filter, "players_max", request.players_max);
  putIfPresent(filter, "game_tag", request.game_tag);
  return {{"_get_games", filter}};
}

Json encode(const msg::LeaveGame& /*request*/) {
  return {{"_player_leave_game_started", 1}};
}

Json encode(const msg::RejoinGame& request) {
  return {{"_game_reconnect", request.game_id}, {"old_client_id", request.old_client_id}};
}

Json encode(const msg::Ping& ping) {
  return {{"_ping", 1}, {"ts", ping.ts}};
}

/// The record is passed on inside other messages, so nesting or bulk in it would make those unreadable.
Json plainFields(const Json& record) {
  Json kept = Json::object();
  if (!record.is_object()) return kept;
  std::size_t room = kMaxPlayerRecordBytes;
  for (const auto& field : record.items()) {
    if (field.value().is_structured()) continue;
    // Each field is measured as an object of its own, so its key, quotes and braces count too. The
    // braces counted for every field make up for the commas that join the fields in the kept
    // record.
    const std::size_t size = dumpJson(Json{{field.key(), field.value()}}).size();
    // A field that is too big is passed over without ending the loop, so a smaller one after it
    // may still fit: with 100 bytes left, a field of 150 is dropped and a following one of 60 is
    // kept, leaving 40.
    if (size > room) continue;
    room -= size;
    kept[field.key()] = field.value();
  }
  return kept;
}

ClientMessage readHandshook(const Json& /*argument*/, const Json& message) {
  const auto key = asString(member(message, "key"));
  // The key is the one field that a handshake must have; a missing handle stays empty, and a
  // missing record becomes an empty one.
  if (!key) return msg::Unknown{};
  return msg::Handshook{*key, asName(member(message, "handle")),
                        std::make_shared<const Json>(plainFields(member(message, "data")))};
}

ClientMessage readCreateGame(const Json& /*argument*/, const Json& message) {
  GameParams params = readGameParams(member(message, "params"));
  params.name = utf8Truncate(params.name, kMaxNameBytes);
  params.game_criteria = clipped(params.game_criteria);
  params.host = clipped(params.host);
  return msg::CreateGame{std::move(params)};
}

ClientMessage readJoinGame(const Json& /*argument*/, const Json& message) {
  return fromText<ClientMessage, msg::JoinGame>(asString(member(message, "game_id")));
}

template <class Kind>
ClientMessage readText(const Json& text, const Json& /*message*/) {
  return fromText<ClientMessage, Kind>(asString(text));
}

ClientMessage readGameMsg(const Json& text, const Json& message) {
  // The text is cut before decoding, and a value that is not text stays empty through both steps
  // and ends as `Unknown`.
  return orUnknown<ClientMessage>(decodeGameMsg(clipped(asString(text), kMaxChatBytes), message));
}

ClientMessage readGlobalMsg(const Json& text, const Json& /*message*/) {
  return fromText<ClientMessage, msg::GlobalMsg>(clipped(asString(text), kMaxChatBytes));
}

ClientMessage readSeatMessage(const Json& /*seat*/, const Json& message) {
  return orUnknown<ClientMessage>(rules::decodeSeatMessage(message));
}

ClientMessage readTurnData(const Json& /*seat*/, const Json& message) {
  return orUnknown<ClientMessage>(rules::decodeTurnData(message));
}

ClientMessage readGetGames(const Json& filter, const Json& /*message*/) {
  const Json& state = member(filter, "game_state");
  const Json& seats = member(filter, "players_max");
  const Json& tag = member(filter, "game_tag");
  // Uncut, so that a tag longer than any game's matches none.
  msg::GetGames request{asString(state), asInt(seats), asString(tag)};
  // A filter that is given but can't be read must not pass for one that is absent, which would
  // widen the search. If `players_max` is an object, `asInt` gives nothing while `isSet` holds, so
  // the request is marked to match no game.
  request.matchesNone = (isSet(state) && !request.game_state) || (isSet(seats) && !request.players_max) ||
                        (isSet(tag) && !request.game_tag);
  return request;
}

ClientMessage readLeaveGame(const Json& /*argument*/, const Json& /*message*/) {
  return msg::LeaveGame{};
}

ClientMessage readRejoinGame(const Json& gameId, const Json& message) {
  const auto game = asString(gameId);
  const auto oldId = asString(member(message, "old_client_id"));
  if (!game || !oldId) return msg::Unknown{};
  return msg::RejoinGame{*game, *oldId};
}

ClientMessage readPing(const Json& /*argument*/, const Json& message) {
  // A ping without a readable `ts` still counts as a ping, with 0 in its place.
  return msg::Ping{asInt64(member(message, "ts")).value_or(0)};
}

// The order matters: `readByFirstKey` goes through this table, not through the message, so one
// holding both `_ping` and `_join_game` is read as a join. `_game_closed` shares its kind with
// `_game_cancel`, so encoding the result again writes `_game_cancel`.
constexpr auto kReaders = std::to_array<Reader<ClientMessage>>({
    {"_handshook", readHandshook},
    {"_create_game", readCreateGame},
    {"_join_game", readJoinGame},
    {"_game_cancel", readText<msg::CancelGame>},
    {"_game_msg", readGameMsg},
    {"_global_msg", readGlobalMsg},
    {"_set_game_player_loc", readSeatMessage},
    {"_set_player_turn_data", readTurnData},
    {"_game_start_request", readText<msg::StartGame>},
    {"_game_finish_request", readText<msg::FinishGame>},
    {"_game_closed", readText<msg::CancelGame>},
    {"_get_games", readGetGames},
    {"_player_leave_game_started", readLeaveGame},
    {"_game_reconnect", readRejoinGame},
    {"_ping", readPing},
});

}  // namespace

// Overload resolution picks the encoder by the kind that the variant holds, so a new kind of
// message needs its own `encode` above, and a row in `kReaders` to be read back.
Json encodeClientMessage(const ClientMessage& message) {
  return std::visit([](const auto& kind) { return encode(kind); }, message);
}

ClientMessage decodeClientMessage(const Json& message) {
  return readByFirstKey<ClientMessage>(kReaders, message);
}

}  // namespace velmora::gs
