/*
 * Tests the JSON forms that messages and rules take on the wire, in both directions. Messages are
 * encoded and decoded back, compared with exact text, or altered in one place and expected to be
 * refused. The PushedRules tests merge tables into a RulesData: good keys replace their values,
 * and a table with one unplayable value must leave the rules as they were. The tests take kRules,
 * seats and startRecords from the fixtures, and with() makes the altered copies.
 */
#include "fixtures.h"
#include "rules/codec/messages_json.h"
#include "rules/codec/rules_data_json.h"
#include "sim/simulation.h"

namespace velmora::rules {
namespace {

// Works on its own copy, so one good message can serve many cases. The replacement is JSON text,
// so a string needs its own quotes. A path one past the end of an array adds an element to it.
Json with(Json value, const std::string& path, std::string_view replacement) {
  value[Json::json_pointer(path)] = Json::parse(replacement);
  return value;
}

TEST(Codec, EveryMessageOfAGameSurvivesTheWire) {
  // Plays a whole simulated game and checks each move and each piece of game data as it passes, so
  // the messages have contents that arise in real play.
  sim::playGame(kRules, {seats({2, 5, 7}), true, 3},
                {.in = [](const TurnData& move) { EXPECT_EQ(decodeTurnData(encodeTurnData(move)), move); },
                 .out = [](const GameData& data) { EXPECT_EQ(decodeGameData(encodeGameData(data)), data); }});
}

TEST(Codec, WritesTheAgreedKeysAndCountsFromOne) {
  // Ship cells count from 0 in memory and from 1 on the wire, while seats keep their number: the
  // pirate at seat 5, cell 0 is written [5,1], and a move to cell 2 becomes 3. Cargo is filled up
  // with zeros to six places, as in [9,4,0,0,0,0].
  const std::vector<std::pair<Json, const char*>> cases = {
      {encodeGameData(NewTurn{{2, 1, Seat{4}, {{{1, 2, 0, 1}}}, 50}, {63, 240, 0, 24}, {}}),
       R"({"_game_data":10,"data":{"turn":2,"fptInd":1,"fptLoc":4,"w":[1,2,0,1,4,0],"qwn":50,)"
       R"("goldBank":63,"vpBank":240,"pirateVP":0,"pirateTargetVP":24}})"},
      {encodeGameData(
           TradeResults{{{Seat{1}, {}}, {Seat{2}, {{1, {Seat{1}, 4, 3}}}}}, {{Seat{1}, 0}}, {{Seat{1}, 1}}}),
       R"({"_game_data":80,"data":{"tradeResults":{"1":{},"2":{"2":{"t":1,"v":4,"m":3}}},)"
       R"("portEarnedGold":{"1":0},"portEarnedVP":{"1":1}}})"},
      {encodeGameData(PiratePlaced{{Seat{5}, 0}}), R"({"_game_data":70,"data":[5,1]})"},
      {encodeGameData(
           GameState{.start = {.turn = 3},
                     .players = startRecords({2, 5}),
                     .sailedCargo = {{Seat{5}, {{1, Cargo{GP::WOOL, GP::FG2}}}}}})["data"]["sailedCargo"],
       R"({"5":{"2":[9,4,0,0,0,0]}})"},
      {encodeGameData(PostTradeResults{{7, 24}}),
       R"({"_game_data":90,"data":{"pirateRes":{"vp":7,"t":24}}})"},
      {encodeGameData(GameDone{}), R"({"_game_data":140,"data":{}})"},
      {encodeTurnData(PirateMove{{Seat{5}, 2}}), R"({"_set_player_turn_data":5,"phase":5,"turnData":3})"},
      {encodeTurnData(BuildRecord{Seat{5}, startRecord(kRules, 2, Seat{5})})["turnData"]["f"][2][0],
       R"({"id":1,"p":1,"t":0,"h":5,"c":[0,0,0,0,0,0],"v":0})"},
      {encodeSeatMessage({Seat{3}, PlayerType::AI, "Abe"}),
       R"({"_set_game_player_loc":3,"type":2,"name":"Abe"})"},
      {encodePlayersInfo({.info = {{"Ann", Seat{1}, {{Seat{2}, "Alf"}}}}}),
       R"({"_players_info":1,"info":[{"handle":"Ann","AIs":[{"locIndex":2,"handle":"Alf"}],"locIndex":1}]})"},
  };
  // Comparing the dumped text also fixes the order of the keys, which comparing values might let
  // slip.
  for (const auto& [encoded, expected] : cases) EXPECT_EQ(encoded.dump(), expected);
}

TEST(Codec, ReadsKeyedTablesAsListsAndEmptyOnesInEitherForm) {
  // A list stands for a table keyed from 1: portEarnedVP [0,2] gives seat 1 nothing and seat 2 two
  // points. The null in the third result holds the place of cell 0, so the trade lands in cell 1
  // of seat 3. Both [] and {} read as empty.
  const Json trade = Json::parse(R"({"_game_data":80,"data":{
      "tradeResults":[[],{},[null,{"t":1,"v":4,"m":3}]],"portEarnedGold":[],"portEarnedVP":[0,2]}})");
  EXPECT_EQ(decodeGameData(trade),
            GameData(TradeResults{{{Seat{1}, {}}, {Seat{2}, {}}, {Seat{3}, {{1, {Seat{1}, 4, 3}}}}},
                                  {},
                                  {{Seat{1}, 0}, {Seat{2}, 2}}}));

  // An empty object is accepted where AIs is otherwise a list, and a gameInfo that is no object
  // does not cost the rest of the message.
  const auto info =
      decodePlayersInfo(Json::parse(R"({"_players_info":1,"info":[{"handle":"A","AIs":{}}],"gameInfo":7})"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->info.size(), 1U);
}

TEST(Codec, PlayersInfoAndAStateWithoutDetailSurviveTheWire) {
  const PlayersInfo sent{.info = {{"Ann", Seat{1}}, {"Bob"}},
                         .gameInfo = GameInfo{.players_max = 5, .extendedRules = true},
                         .you = 1,
                         .refused = Seat{1},
                         .ap = seats({1, 4}),
                         .awaited = AwaitedMoves{3, TurnStep::Building, 2, seats({4})}};
  // Compares the JSON before and after a round trip, so a field that the decoder dropped would
  // show as a difference, provided the encoder writes it.
  EXPECT_EQ(encodePlayersInfo(decodePlayersInfo(encodePlayersInfo(sent)).value()), encodePlayersInfo(sent));

  // Leaves most of the state at its defaults, to show that absent detail comes back as the same
  // defaults.
  const GameData state =
      GameState{.start = {.turn = 1}, .players = startRecords({1, 4}), .bids = {{Seat{4}, 2}}};
  EXPECT_EQ(decodeGameData(encodeGameData(state)), state);
}

TEST(Codec, RefusesTurnDataOfTheWrongShapeOrRange) {
  // Starts from a valid bid and changes one value at a time. The amounts tried are negative,
  // fractional, a string, null and too large for an integer.
  const Json bid = encodeTurnData(Bid{Seat{1}, 2});
  for (const char* gold : {"-1", "1.5", "\"2\"", "null", "1e30"}) {
    EXPECT_FALSE(decodeTurnData(with(bid, "/turnData", gold))) << gold;
  }
  EXPECT_FALSE(decodeTurnData(with(bid, "/_set_player_turn_data", "9")));
  EXPECT_FALSE(decodeTurnData(with(bid, "/phase", "4")));
  EXPECT_FALSE(decodeTurnData(with(encodeTurnData(Pick{}), "/turnData", "5")));
  // Cells are written from 1, so 3 is cell 2, as in the wire forms above, and 4 would be a fourth
  // cell.
  EXPECT_FALSE(decodeTurnData(with(encodeTurnData(PirateMove{}), "/turnData", "4")));

  const Json record = encodeTurnData(BuildRecord{Seat{1}, startRecord(kRules, 2, Seat{1})});
  // The paths are relative to turnData. They cover ids and numbers out of range, a seventh cargo
  // entry at c/6, lists of the wrong length and a null in place of a value.
  const std::vector<std::pair<std::string, const char*>> faults = {
      {"/f/0/0/id", "25"}, {"/f/1/0/id", "7"}, {"/f/2/0/t", "9"}, {"/f/2/0/c/0", "2"}, {"/f/2/0/c/6", "0"},
      {"/f/1/0/p", "-1"},  {"/f/2", "[]"},     {"/p", "[3]"},     {"/u/0", "-1"},      {"/uc", "null"}};
  for (const auto& [path, value] : faults)
    EXPECT_FALSE(decodeTurnData(with(record, "/turnData" + path, value))) << path;
  // The counterpart to the refusals: the first entry of p may be negative, though that of u may
  // not.
  EXPECT_TRUE(decodeTurnData(with(record, "/turnData/p/0", "-5")));
}

TEST(Codec, RefusesAFinalRankingWithVictoryPointsBelowZero) {
  // Bob's 0 points are the lowest value allowed, so the unchanged ranking must decode before the
  // altered ones are tried; -1 is the first value refused.
  const Json done = encodeGameData(GameDone{{{.name = "Ann", .locIndex = Seat{1}, .vp = 30, .gold = 4},
                                             {.name = "Bob", .locIndex = Seat{2}, .vp = 0, .gold = 9}}});
  ASSERT_TRUE(decodeGameData(done));
  EXPECT_FALSE(decodeGameData(with(done, "/data/list/0/vp", "-1000000")));
  EXPECT_FALSE(decodeGameData(with(done, "/data/list/1/vp", "-1")));
}

TEST(PushedRules, ReplaceOnlyTheKeysThatTheyHold) {
  RulesData rules;
  // Goes through text and back, as a pushed table would, and must carry enough to turn a default
  // RulesData into kRules.
  ASSERT_TRUE(mergeRulesData(rules, Json::parse(encodeRulesData(kRules).dump())));
  EXPECT_EQ(rules, kRules);

  // The whole tiles table is sent with one cost changed, the sixth tile of the first kind. The
  // comparison below then shows that nothing else moved.
  const Json tiles = with(encodeRulesData(kRules)["tiles"], "/0/5/cost", "9");
  // An unknown key such as serverHost is passed over and does not make the merge fail.
  ASSERT_TRUE(mergeRulesData(rules, {{"version", 32}, {"tiles", tiles}, {"serverHost", "elsewhere"}}));
  RulesData expected = kRules;
  expected.version = 32;
  expected.tiles[Kind::BUILDER][5].cost = 9;
  EXPECT_EQ(rules, expected);
}

TEST(PushedRules, KeepTheAgreedForm) {
  // Fixes the exact text, key names and order included, so a renamed or reordered key fails here
  // even if encoder and decoder still agree with each other.
  const Json table = encodeRulesData(kRules);
  EXPECT_EQ(table["tiles"][0][6].dump(),
            R"({"id":7,"name":"WalnutExtractMill","dp":"m","gp":13,"effect":1,"et":2,"p":2,"cost":4,"num":1,)"
            R"("req":{"type":2,"id":5}})");
  EXPECT_EQ(table["GP2Type"].dump(), "[0,0,4,4,4,4,4,3,1,2,2,2,2,2]");
  EXPECT_EQ(table["GP_EXT"].dump(), R"({"WORKER":15,"STORAGE":16})");
}

TEST(PushedRules, MayGiveMoreStartGoldThanTheBankTakesIn) {
  RulesData rules = kRules;
  // A start gold of 40 is above the 35 per player, yet the merge must accept it, and a game under
  // these rules must still get past its start.
  ASSERT_TRUE(mergeRulesData(rules, {{"startGold", 40}, {"goldPerPlayer", 35}}));
  EXPECT_EQ(rules.startGold, 40);
  const sim::Outcome outcome = sim::playGame(rules, {seats({1, 4}), false, 7});
  EXPECT_GT(outcome.turns, 0);
}

TEST(PushedRules, ThatCannotBePlayedChangeNothing) {
  // Each table also carries version 40, which must not be taken over when another value in the
  // same table is refused.
  const Json table = with(encodeRulesData(kRules), "/version", "40");
  // Each entry spoils one value of an otherwise complete table. City names form part of picture
  // file names, so one with a path in it is refused. Several entries test how values fit together,
  // such as two cards that overlap, and not a single range.
  const std::vector<std::pair<std::string, const char*>> faults = {
      {"/locations/0/city", "\"../Kreta\""},
      {"/locations", "[]"},
      {"/locations/0/x", "-4000"},
      {"/locations/3/y", "743"},
      {"/locations/6/rx", "1100"},
      {"/locations/7/ry", "-1"},
      // Centres on the board whose cards are not wholly on it: at the edges, at a corner, and in the lower
      // row, which the board draws further down than the rules place it.
      {"/locations/0/x", "1024"},
      {"/locations/0/y", "742"},
      {"/locations/2/x", "60"},
      {"/locations/7/y", "660"},
      // Cards that cover each other: side by side, and one row moved onto the other.
      {"/locations/1/x", "600"},
      {"/locations/3/y", "580"},
      {"/tiles/2/0/effect", "7"},
      {"/tiles/0/3/gp", "null"},
      {"/tiles/0/6/req/id", "7"},
      {"/tiles/0/0/cost", "0"},
      {"/GP2ProdIndex/2", "0"},
      {"/GP2IMIndex/0", "99"},
      {"/produceOrder/0", "3"},
      {"/allowedShipNumByIndexByPlayerNum/3", "[0,0,1]"},
      {"/AI_WoolPrefMin", "7"},
      {"/AI_VPRatioRemainingTurnsMin", "0"},
      {"/GP/WOOL", "8"},
      {"/maxFacilitySpace/0", "40"},
      {"/startGold", "\"3\""}};
  for (const auto& [path, value] : faults) {
    // A fresh copy for each fault keeps one wrongly accepted value from affecting the next case.
    RulesData rules = kRules;
    EXPECT_FALSE(mergeRulesData(rules, with(table, path, value))) << path;
    EXPECT_EQ(rules, kRules) << path;
  }
}

}  // namespace
}  // namespace velmora::rules
