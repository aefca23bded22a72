// The codec for what a server sends.
#include <array>

#include "gs/net/line_channel.h"
#include "gs/protocol/codec.h"
#include "gs/protocol/fields.h"
#include "rules/codec/messages_json.h"

namespace velmora::gs {
namespace {

// Both `encode` and `readGameCancel` use this constant, so the two directions cannot drift apart.
constexpr const char* kSeatTaken = "seat_taken";
constexpr int kMostSeats = rules::kSeats.size();

// `std::visit` needs an overload for each alternative of `ServerMessage`, this one included. The
// empty object has no key, so it reads as `Unknown` again.
Json encode(const msg::Unknown& /*message*/) {
  return Json::object();
}

Json encode(const rules::GameData& data) {
  return rules::encodeGameData(data);
}

Json encode(const msg::GameMsg& line) {
  return encodeGameMsg(line);
}

Json encode(const msg::Handshake& /*greeting*/) {
  return {{"_handshake", 1}};
}

Json encode(const msg::ClientConfirmed& confirmation) {
  return {{"_client_confirmed", 1}, {"id", confirmation.id}};
}

Json encode(const msg::Pong& pong) {
  return {{"_pong", 1}, {"ts", pong.ts}};
}

Json encode(const rules::PlayersInfo& info) {
  return rules::encodePlayersInfo(info);
}

Json encodeListEntry(const msg::GameListEntry& game) {
  Json entry{{"id", game.id}};
  putIfPresent(entry, "host", game.host);
  putIfPresent(entry, "port", game.port);
  entry["state"] = game.state;
  entry["players_max"] = game.players_max;
  putIfPresent(entry, "tag", game.tag);
  entry["playersInfo"] = rules::encodePlayerInfoEntries(game.playersInfo);
  return entry;
}

// The list is cut to what one line can hold. The count starts from the message with an empty
// array, and each entry adds its own length and 1 for a comma. Entries of 200 and 300 bytes add
// 201 and 301, one more than they need, since no comma precedes the first; the count errs on the
// short side.
Json encode(const msg::GameList& list) {
  Json message{{"_game_list", Json::array()}};
  std::size_t lineBytes = dumpJson(message).size();
  for (const msg::GameListEntry& game : list.games) {
    Json entry = encodeListEntry(game);
    lineBytes += dumpJson(entry).size() + sizeof ',';
    // Stops at the first entry that does not fit, even if a shorter one follows, so what is sent
    // is an unbroken beginning of the list. The caller's order therefore decides which games are
    // dropped.
    if (lineBytes > kMaxLineBytes) break;
    message["_game_list"].push_back(std::move(entry));
  }
  return message;
}

// Dereferences `table` without a check, so it relies on the rule that the pointer is never null.
Json encode(const msg::MetaDataUpdate& update) {
  return {{"_game_meta_data_update", *update.table}};
}

Json encode(const msg::GameCreate& created) {
  return {{"_game_create", 1}, {"game_id", created.game_id}};
}

Json encode(const msg::GameStart& start) {
  return {{"_game_start", 1},
          {"player_handle", start.player_handle},
          {"player_num", start.player_num},
          {"player_count", start.player_count}};
}

Json encode(const msg::GameCancel& cancel) {
  Json message{{"_game_cancel", 1}};
  // `SeatTaken` is the one reason that is written. `Canceled` and `GameGone` give the same
  // message, which reads back as `Canceled`.
  if (cancel.reason == msg::GameCancel::Reason::SeatTaken) message["reason"] = kSeatTaken;
  return message;
}

Json encode(const msg::GameJoin& join) {
  return {{"_game_join", 1}, {"player", join.player}, {"game_id", join.game_id}};
}

Json encode(const msg::GameLeave& leave) {
  Json message{{"_game_leave", 1}, {"player", leave.player}};
  putSeat(message, leave.locIndex);
  return message;
}

Json encode(const msg::GlobalMsg& line) {
  return {{"_global_msg", line.text}};
}

ServerMessage readGameData(const Json& /*code*/, const Json& message) {
  return orUnknown<ServerMessage>(rules::decodeGameData(message));
}

// The text is clipped on arrival as well, so a chat line from a server obeys `kMaxChatBytes`
// whatever the sender did.
ServerMessage readGameMsg(const Json& text, const Json& message) {
  return orUnknown<ServerMessage>(decodeGameMsg(clipped(asString(text), kMaxChatBytes), message));
}

ServerMessage readHandshake(const Json& /*argument*/, const Json& /*message*/) {
  return msg::Handshake{};
}

ServerMessage readClientConfirmed(const Json& /*argument*/, const Json& message) {
  return fromText<ServerMessage, msg::ClientConfirmed>(asName(member(message, "id")));
}

// A pong without a usable `ts` is still a pong, with 0 as its time.
ServerMessage readPong(const Json& /*argument*/, const Json& message) {
  return msg::Pong{asInt64(member(message, "ts")).value_or(0)};
}

ServerMessage readPlayersInfo(const Json& /*argument*/, const Json& message) {
  return orUnknown<ServerMessage>(rules::decodePlayersInfo(message));
}

// An entry needs an id, a seat count from 1 to `kMostSeats` and readable players. The rest may be
// missing: the state then reads as empty, and host, port and tag as absent.
std::optional<msg::GameListEntry> readListEntry(const Json& entry) {
  auto id = asName(member(entry, "id"));
  const auto seats = asInt(member(entry, "players_max"), 1, kMostSeats);
  auto players = rules::decodePlayerInfoEntries(member(entry, "playersInfo"));
  // Must stay ahead of the return below, which dereferences all three.
  if (!id || !seats || !players) return std::nullopt;
  return msg::GameListEntry{
      .id = std::move(*id),
      .host = asName(member(entry, "host")),
      .port = asInt(member(entry, "port"), 0, std::numeric_limits<Port>::max()),
      .state = asName(member(entry, "state")).value_or(""),
      .players_max = *seats,
      .tag = asName(member(entry, "tag")),
      .playersInfo = std::move(*players),
  };
}

/// One unreadable entry does not hide the other games.
ServerMessage readGameList(const Json& entries, const Json& /*message*/) {
  // An object passes as well as an array; the loop then goes over the object's values and ignores
  // its keys.
  if (!entries.is_structured()) return msg::Unknown{};
  msg::GameList list;
  for (const Json& entry : entries) {
    if (auto game = readListEntry(entry)) list.games.push_back(std::move(*game));
  }
  return list;
}

ServerMessage readMetaDataUpdate(const Json& table, const Json& /*message*/) {
  // Keeps the promise that `MetaDataUpdate` makes about its table: anything but an object is
  // turned away here, so users of the message need not test it.
  if (!table.is_object()) return msg::Unknown{};
  return msg::MetaDataUpdate{std::make_shared<const Json>(table)};
}

ServerMessage readGameCreate(const Json& /*argument*/, const Json& message) {
  return fromText<ServerMessage, msg::GameCreate>(asName(member(message, "game_id")));
}

ServerMessage readGameStart(const Json& /*argument*/, const Json& message) {
  // The place has no upper limit, unlike the seat count: it numbers everyone who joined, seatless
  // clients included, so it may exceed `kMostSeats`.
  const auto place = asInt(member(message, "player_num"), 1);
  const auto seats = asInt(member(message, "player_count"), 1, kMostSeats);
  if (!place || !seats) return msg::Unknown{};
  return msg::GameStart{asName(member(message, "player_handle")).value_or(""), *place, *seats};
}

ServerMessage readGameCancel(const Json& /*argument*/, const Json& message) {
  using Reason = msg::GameCancel::Reason;
  // A missing reason, one of the wrong type and an unfamiliar one all compare unequal, so each
  // reads as a plain cancel.
  const bool seatTaken = asString(member(message, "reason")) == kSeatTaken;
  return msg::GameCancel{seatTaken ? Reason::SeatTaken : Reason::Canceled};
}

// The game's id is required, but a missing player name only reads as empty.
ServerMessage readGameJoin(const Json& /*argument*/, const Json& message) {
  const auto gameId = asName(member(message, "game_id"));
  if (!gameId) return msg::Unknown{};
  return msg::GameJoin{asName(member(message, "player")).value_or(""), *gameId};
}

ServerMessage readGameLeave(const Json& /*argument*/, const Json& message) {
  return msg::GameLeave{asName(member(message, "player")).value_or(""), asSeat(member(message, "locIndex"))};
}

ServerMessage readGlobalMsg(const Json& text, const Json& /*message*/) {
  return fromText<ServerMessage, msg::GlobalMsg>(clipped(asString(text), kMaxChatBytes));
}

// Pairs a message's key with its reader, which gets the value under that key and then the whole
// message. A new kind of message needs an alternative in `ServerMessage`, an `encode` overload and
// a row here. The compiler notices a missing overload, but not a missing row: such a message would
// just read as `Unknown`.
constexpr auto kReaders = std::to_array<Reader<ServerMessage>>({
    {"_game_data", readGameData},
    {"_game_msg", readGameMsg},
    {"_handshake", readHandshake},
    {"_client_confirmed", readClientConfirmed},
    {"_pong", readPong},
    {"_players_info", readPlayersInfo},
    {"_game_list", readGameList},
    {"_game_meta_data_update", readMetaDataUpdate},
    {"_game_create", readGameCreate},
    {"_game_start", readGameStart},
    {"_game_cancel", readGameCancel},
    {"_game_join", readGameJoin},
    {"_game_leave", readGameLeave},
    {"_global_msg", readGlobalMsg},
});

}  // namespace

Json encodeServerMessage(const ServerMessage& message) {
  return std::visit([](const auto& kind) { return encode(kind); }, message);
}

ServerMessage decodeServerMessage(const Json& message) {
  return readByFirstKey<ServerMessage>(kReaders, message);
}

}  // namespace velmora::gs
