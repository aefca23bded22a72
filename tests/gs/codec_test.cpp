/*
 * Checks the codec by sending a JSON line through the parser, the decoder, the encoder and the
 * dumper, then comparing the resulting text with what is expected. One equality therefore covers
 * reading and writing together. Separate helpers serve the two directions, since a key such as
 * "_game_cancel" carries a game id from a client but a number from a server. The tests move from
 * lines that must survive unchanged to lines that are repaired, lines that become an empty
 * message, and values that are cut to keep within limits.
 */
#include "gs/protocol/codec.h"

#include <gtest/gtest.h>

#include "base/json.h"
#include "gs/net/line_channel.h"

namespace velmora::gs {
namespace {

// A line that decodes to no message comes back as "{}", which is how the tests below recognise a
// refusal.
std::string asServerReadsIt(std::string_view line) {
  return dumpJson(encodeClientMessage(decodeClientMessage(parseLine(line))));
}

std::string asClientReadsIt(std::string_view line) {
  return dumpJson(encodeServerMessage(decodeServerMessage(parseLine(line))));
}

// The comparison is of text, so the order of members counts as well as their values: a member
// added to the encoder must stand at the same place in the literal here.
TEST(Codec, ClientMessagesKeepTheirWireForm) {
  for (const char* line : {
           R"({"_handshook":1,"key":"k","handle":"Ann","data":{"xp":3,"gameName":"nevix"}})",
           R"({"_create_game":1,"params":{"name":"nevix","type":2,"multi":1,"act":1,"hasStarted":false,)"
           R"("hasEnded":true,"extendedRules":true,"players_max":4,"allowAI":true,"isPrivateGame":false,)"
           R"("game_criteria":"t","gameId":"g","host":"h","port":9,"clientID":"c","playerNum":3,"score":7,)"
           R"("position":0}})",
           R"({"_join_game":1,"game_id":"g"})",
           R"({"_game_cancel":"g"})",
           R"({"_game_msg":"hi","locIndex":3,"handle":"Abe"})",
           R"({"_global_msg":"hi"})",
           R"({"_set_game_player_loc":2,"type":2,"name":"Alf"})",
           R"({"_set_player_turn_data":2,"phase":1,"turnData":0})",
           R"({"_game_start_request":"g"})",
           R"({"_game_finish_request":"g"})",
           R"({"_get_games":{"game_state":"open","players_max":4,"game_tag":"t"}})",
           R"({"_player_leave_game_started":1})",
           R"({"_game_reconnect":"g","old_client_id":"c"})",
           R"({"_ping":1,"ts":1767268800})",
       }) {
    EXPECT_EQ(asServerReadsIt(line), line);
  }
}

TEST(Codec, ServerMessagesKeepTheirWireForm) {
  for (const char* line : {
           R"({"_game_data":20,"data":{"locIndex":2}})",
           R"({"_game_msg":"hi","locIndex":3,"handle":"Abe"})",
           R"({"_handshake":1})",
           R"({"_client_confirmed":1,"id":"c"})",
           R"({"_pong":1,"ts":5})",
           R"({"_game_list":[{"id":"g","host":"h","port":9,"state":"open","players_max":4,"tag":"t",)"
           R"("playersInfo":[]}]})",
           R"({"_game_meta_data_update":{"version":32}})",
           R"({"_game_create":1,"game_id":"g"})",
           R"({"_game_start":1,"player_handle":"Ann","player_num":2,"player_count":4})",
           R"({"_game_cancel":1})",
           R"({"_game_cancel":1,"reason":"seat_taken"})",
           R"({"_game_join":1,"player":"Ann","game_id":"g"})",
           R"({"_game_leave":1,"player":"Ann","locIndex":8})",
           R"({"_global_msg":"Ann: hi"})",
       }) {
    EXPECT_EQ(asClientReadsIt(line), line);
  }
}

TEST(Codec, TheReadersFirstPresentKeyNamesAMessage) {
  // The reader looks for keys in its own order, not the line's: "_global_msg" is written first,
  // yet "_game_msg" is chosen.
  EXPECT_EQ(asServerReadsIt(R"({"_global_msg":"b","_game_msg":"a"})"), R"({"_game_msg":"a"})");
  // A key whose value is null or false counts as absent, so the search goes on to the third key.
  EXPECT_EQ(asServerReadsIt(R"({"_game_cancel":null,"_game_msg":false,"_global_msg":"b"})"),
            R"({"_global_msg":"b"})");
  // "_game_closed" is read as another spelling of "_game_cancel" and is written back under the
  // latter.
  EXPECT_EQ(asServerReadsIt(R"({"_game_closed":"g"})"), R"({"_game_cancel":"g"})");
  EXPECT_EQ(asClientReadsIt(R"({"_players_info":1,"info":[],"_game_data":20,"data":{"locIndex":2}})"),
            R"({"_game_data":20,"data":{"locIndex":2}})");
}

TEST(Codec, ForgivesWhatOtherServersMayWrite) {
  // An object where a list belongs gives an empty list rather than an empty message.
  EXPECT_EQ(asClientReadsIt(R"({"_game_list":{}})"), R"({"_game_list":[]})");
  // The 7 is skipped without losing the entry after it. That entry lacks a state, which is written
  // as an empty string, while its missing host, port and tag are left out.
  EXPECT_EQ(asClientReadsIt(R"({"_game_list":[7,{"id":"g","players_max":2,"playersInfo":[]}]})"),
            R"({"_game_list":[{"id":"g","state":"","players_max":2,"playersInfo":[]}]})");
  EXPECT_EQ(asClientReadsIt(R"({"_game_msg":"hi","locIndex":"3"})"), R"({"_game_msg":"hi","locIndex":3})");
  // An index out of range costs the message its index but not its text.
  EXPECT_EQ(asClientReadsIt(R"({"_game_msg":"hi","locIndex":9})"), R"({"_game_msg":"hi"})");
}

TEST(Codec, WhatIsMalformedIsAnEmptyMessage) {
  // The 99 arrays stand inside the object, so the line nests 100 levels deep although it is
  // well-formed JSON.
  const std::string deep = R"({"_global_msg":"a","x":)" + std::string(99, '[') + std::string(99, ']') + "}";
  // Both readers get each line. In the round trips above "_game_start" appears only among server
  // messages and "_game_reconnect" only among client messages, so for those two lines the bad
  // value matters to one reader and the key to the other.
  for (const std::string& line :
       {std::string("[1]"), std::string("{"), std::string("{\"_global_msg\":\"\xff\"}"), deep,
        std::string(R"({"_game_msg":{}})"),
        std::string(R"({"_game_start":1,"player_num":1,"player_count":9})"),
        std::string(R"({"_game_reconnect":"g","old_client_id":4})")}) {
    EXPECT_EQ(asServerReadsIt(line), "{}") << line;
    EXPECT_EQ(asClientReadsIt(line), "{}") << line;
  }
}

TEST(Codec, WhatWillBeRelayedIsKeptSmallAndFlat) {
  // "é" takes two bytes in UTF-8, so this name plus "é" is one byte over the limit. A cut at
  // exactly kMaxNameBytes would leave half a character; the whole "é" must go.
  const std::string almost(kMaxNameBytes - 1, 'a');
  // One member fills the record's limit by itself and one is an array; both are dropped, and "xp"
  // survives.
  const Json record{{"bulk", std::string(kMaxPlayerRecordBytes, 'b')}, {"nested", {1, 2}}, {"xp", 3}};
  const auto answer = std::get<msg::Handshook>(
      decodeClientMessage({{"_handshook", 1}, {"key", "k"}, {"handle", almost + "é"}, {"data", record}}));
  EXPECT_EQ(answer.handle, almost);
  EXPECT_EQ(dumpJson(*answer.data), R"({"xp":3})");

  const Json entries = Json::array({Json{{"handle", almost + "é"}}});
  const auto info =
      std::get<rules::PlayersInfo>(decodeServerMessage({{"_players_info", 1}, {"info", entries}}));
  EXPECT_EQ(info.info.at(0).handle, almost);

  const msg::GameListEntry game{.id = "g", .tag = almost};
  // The list may be shortened to fit one line, but more than 3000 of the 5000 entries must remain.
  const Json list = encodeServerMessage(msg::GameList{std::vector(5000, game)});
  EXPECT_GT(list["_game_list"].size(), 3000U);
  EXPECT_LE(dumpJson(list).size(), kMaxLineBytes);
}

}  // namespace
}  // namespace velmora::gs
