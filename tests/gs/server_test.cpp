// The server as a client written from the protocol's description meets it: lines in, lines out.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/json.h"
#include "gs/protocol/codec.h"
#include "gs/protocol/constants.h"
#include "gs/server/client.h"
#include "gs/server/varkon_gs.h"
#include "lan/connection.h"
#include "lan/lan.h"
#include "lan/raw_peer.h"
#include "rules/codec/messages_json.h"

namespace velmora::gs {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Everything that a connection has been sent since it was last asked.
struct Heard {
  // The first key of each message in `messages`, at the same index. In this protocol the first key
  // is what names a message, so most tests compare these names and look into the message itself
  // only where a value matters.
  std::vector<std::string> names;
  std::vector<Json> messages;
  // The raw lines joined with nothing between them. A single reply can thus be compared whole, and
  // a search for a word covers whatever was heard.
  std::string text;
};

// One connection as a bare peer that sends and reads lines, with the id that the server confirmed
// to it. Destroying a Player, or assigning another over it, drops its connection; several tests
// use that to make someone leave.
struct Player {
  lan::RawPeer peer;
  // Filled by `arrive()`, or by a test that reads the confirmation itself; empty after `knock()`,
  // `knockFrom()` and `arriveFrom()`. A test that wants to rejoin needs the id of the old
  // connection, so it must keep a copy before replacing the Player.
  std::string id;
};

// The client's answer to the server's greeting, acceptable as it stands: build 35 and rules
// version 31. A test passes in `changes` just the fields that it wants different, and a null
// handle makes a player without a name.
Json handshook(const Json& handle, const Json& changes = Json::object()) {
  // The word "secret" is a marker: NoOneLearnsAnothersEmailOrConnectionId searches for it in what
  // other players are sent.
  Json data{{"email", "secret@example.org"},
            {"gameName", "nevix"},
            {"clientBuildNum", 35},
            {"metaDataVersion", 31}};
  // Fields with the same name are replaced and new ones are added: {"clientBuildNum", 30} takes
  // the place of 35, while a "padding" field comes on top and makes the data longer.
  data.update(changes);
  return {{"_handshook", 1}, {"key", "key"}, {"handle", handle}, {"data", data}};
}

/// A server with these limits, on a network of its own.
template <ServerLimits kLimits = ServerLimits{}>
struct ServerFixture : testing::Test {
  // The server listens on its own host's address before a test body runs, so tests can connect at
  // once. Fixtures derived from this one can connect even in their member initialisers, since the
  // base is built first.
  ServerFixture() { server.serveDedicated({host.getIP(), gameServerRemotePort}); }

  // Connects from the server's own host, so the players made this way share one address, and with
  // it the limits for an address. That is why refusals name 10.0.0.1. Tests about many addresses
  // use `knockFrom()` with a host for each.
  Player knock() { return {lan::RawPeer(host, server.ownEnd())}; }
  Player knockFrom(lan::Host& address) { return {lan::RawPeer(address, server.ownEnd())}; }
  // Sends the handshake but neither moves the clock nor reads. The greeting and the confirmation
  // come once the loop advances, and they wait in the peer until the test drains it; `id` stays
  // empty.
  Player arriveFrom(lan::Host& address, const Json& handle) {
    Player player = knockFrom(address);
    player.peer.say(dumpJson(handshook(handle)));
    return player;
  }

  // Connects and completes the handshake, taking two seconds of virtual time. `ask()` hears the
  // greeting and the confirmation together, so the id is looked for in the last message; if that
  // one has no id, as after a refused handshake, the id is the empty string.
  Player arrive(const Json& handle, const Json& changes = Json::object()) {
    Player player = knock();
    player.id = asString(member(ask(player, handshook(handle, changes)).messages.back(), "id")).value_or("");
    return player;
  }

  // Lets two virtual seconds pass, which is twenty polls of 100 ms, and then takes what has come.
  // Time passes for the whole server, so calls in a row also use up handshake limits, refill chat
  // allowances and let other players' queues empty.
  Heard hear(Player& player) {
    loop.advance(2s);
    Heard heard;
    while (const auto line = player.peer.nextLine()) {
      heard.messages.push_back(parseLine(*line));
      heard.names.push_back(heard.messages.back().begin().key());
      heard.text += *line;
    }
    return heard;
  }

  // The answer includes lines that were already waiting for the player, not just the replies to
  // this message. Tests that compare the names exactly therefore call `hear()` or `drain()` first
  // for a player who has been told of others' doings.
  Heard ask(Player& player, const Json& message) {
    player.peer.say(dumpJson(message));
    return hear(player);
  }

  // Returns the id from the last message heard, so the creation must succeed: a refusal such as
  // `_game_cancel` carries no game id. Tests that expect a refusal send `_create_game` through
  // `ask()` instead. The name is set here and replaces one given in `params`.
  std::string create(Player& creator, Json params = Json::object()) {
    params["name"] = "nevix";
    return ask(creator, {{"_create_game", 1}, {"params", params}}).messages.back().at("game_id");
  }

  Heard join(Player& player, const std::string& game) {
    return ask(player, {{"_join_game", 1}, {"game_id", game}});
  }

  // Type 1 seats the player itself, type 2 a computer player that belongs to it. A refused seat is
  // answered too, with a `_players_info` that holds "refused" and the seat's number.
  Heard sit(Player& player, int seat, int type = 1) {
    return ask(player, {{"_set_game_player_loc", seat}, {"type", type}});
  }

  Heard rejoin(Player& player, const std::string& game, const std::string& oldId) {
    return ask(player, {{"_game_reconnect", game}, {"old_client_id", oldId}});
  }

  /// Ann in seat 1 and Bob in seat 2.
  std::string startGame(Player& ann, Player& bob) {
    // The game is created with the default number of seats, two, so Bob's sitting down fills it
    // and starts it without a start request. Ann is the creator, and so the one who may finish or
    // cancel it.
    std::string game = create(ann);
    join(bob, game);
    sit(ann, 1);
    sit(bob, 2);
    // Bob's last `sit()` has read his lines, and this reads Ann's, so that both begin the test
    // with nothing waiting.
    hear(ann);
    return game;
  }

  /// The most that the send queues held while the two read all that came, for so long.
  std::size_t mostQueuedWhileReading(Player& one, Player& other, Millis lasting) {
    // The queues are measured after each poll and before the two read, when they are at their
    // fullest as seen from here. Other players are not read for, so those who are meant to stall
    // do so.
    std::size_t most = 0;
    for (Millis waited{0}; waited < lasting; waited += kPollPeriod) {
      loop.advance(kPollPeriod);
      most = std::max(most, server.getQueuedBytes());
      while (one.peer.nextLine()) {
      }
      while (other.peer.nextLine()) {
      }
    }
    return most;
  }

  // The ids in the order in which the server lists them, which some tests rely on. The list must
  // be the last thing that the asker hears, so nothing else should be on its way to the asker at
  // the time.
  std::vector<std::string> listed(Player& asker, const Json& filter) {
    std::vector<std::string> ids;
    const Heard heard = ask(asker, {{"_get_games", filter}});
    for (const Json& game : heard.messages.back().at("_game_list")) ids.push_back(game.at("id"));
    return ids;
  }

  // The clock moves only when a test advances it, so a minute of play costs no real waiting and
  // the polls fall at the same times in each run.
  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};
  lan::Host& host = lan.addHost();
  std::vector<std::string> told;
  // Declared last, so that it is destroyed first, while the loop, the host and `told` that it was
  // given or writes to still exist. The random source starts from a fixed seed, which keeps ids
  // and names the same from run to run.
  VarkonGS server{
      {loop, host, [this](std::string_view line) { told.emplace_back(line); }}, "key", Random(1), kLimits};
};
using ServerTest = ServerFixture<>;

// Takes what has already come without moving the clock. Loops that advance poll by poll use it to
// keep a player reading, where `hear()` would let two seconds go by.
void drain(Player& player) {
  while (player.peer.nextLine()) {
  }
}

TEST_F(ServerTest, TheHandshakeDependsOnTheKeyTheBuildAndTheRulesVersion) {
  struct Case {
    Json first;
    std::vector<std::string> replies;
    bool closed = false;
  };
  // 31 is the oldest build let in, and 30 gets no confirmation. An older rules version alone is
  // confirmed and then sent the update, and with build 30 the update is still sent. A wrong key, a
  // message other than the handshake and a line that is no object end the connection, while the
  // other refusals are silent and leave it open.
  const std::vector<Case> cases{
      {handshook("Ann"), {"_client_confirmed"}},
      {handshook("Ann", {{"metaDataVersion", 30}}), {"_client_confirmed", "_game_meta_data_update"}},
      {handshook("Ann", {{"clientBuildNum", 31}}), {"_client_confirmed"}},
      {handshook("Ann", {{"clientBuildNum", 30}}), {}},
      {handshook("Ann", {{"clientBuildNum", 30}, {"metaDataVersion", 30}}), {"_game_meta_data_update"}},
      {handshook("Ann", {{"gameName", "../nevix"}}), {}},
      {{{"_handshook", 1}, {"key", "key"}, {"data", 7}}, {}},
      {{{"_handshook", 1}, {"key", "KEY"}}, {}, true},
      {{{"_get_games", Json::object()}}, {}, true},
      {"not an object", {}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(dumpJson(test.first));
    Player player = knock();
    EXPECT_EQ(hear(player).text, R"({"_handshake":1})");
    EXPECT_EQ(ask(player, test.first).names, test.replies);
    // Waiting out the handshake limit shows that a client refused in silence stays connected: its
    // answer counts as given, so the time limit no longer ends it.
    loop.advance(Client::kHandshakeLimit);
    EXPECT_EQ(player.peer.isClosed(), test.closed);
  }
}

TEST_F(ServerTest, TellsWhomItTurnsAwayAndWhyAtMostAFewASecond) {
  struct Case {
    // Nothing here means a peer that connects and says nothing at all.
    std::optional<Json> first;
    std::string told;
  };
  const std::vector<Case> cases{
      {handshook("Ann"), ""},
      {{{{"_handshook", 1}, {"key", "KEY"}}}, "refused 10.0.0.1: wrong key"},
      {{{{"_get_games", Json::object()}}}, "refused 10.0.0.1: no handshake"},
      {handshook("Ann", {{"clientBuildNum", 30}}), "refused 10.0.0.1: build 30 is older than 31"},
      {handshook("Ann", {{"gameName", "other"}}), "refused 10.0.0.1: a game that this server does not run"},
      {std::nullopt,
       "refused 10.0.0.1: closed before its handshake: none in time, one too long, or the peer left"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.told);
    told.clear();
    Player player = knock();
    if (test.first) ask(player, *test.first);
    // Each case lasts longer than a second, so the cap on what is told in a second does not
    // swallow the line of the next case. The extra second lets the limit itself run out for the
    // peer that stays mute.
    loop.advance(Client::kHandshakeLimit + 1s);
    // An accepted handshake must leave no line at all, and a refused one exactly one line, so a
    // refusal that is told twice fails here too.
    EXPECT_EQ(told, test.told.empty() ? std::vector<std::string>{} : std::vector{test.told});
  }

  told.clear();
  constexpr int kKnocks = 20;
  std::vector<Player> crowd;
  for (int i = 0; i < kKnocks; ++i) {
    crowd.push_back(knock());
    crowd.back().peer.say(R"({"_handshook":1,"key":"KEY"})");
  }
  loop.advance(1s);
  // Of 20 refusals within a second 4 are told, and the other 16 are counted. The next refusal that
  // is told, a second later, carries that count at its end: "16 more before, not told".
  EXPECT_EQ(told.size(), 4U);
  loop.advance(1s);
  Player late = knock();
  ask(late, {{"_ping", 1}});
  EXPECT_THAT(told, ElementsAre(_, _, _, _, "refused 10.0.0.1: no handshake (16 more before, not told)"));
}

TEST_F(ServerTest, DropsAConnectionThatNeverFinishesItsHandshakeOrItsLine) {
  Player idle = arrive("Ann");
  Player stuck = arrive("Bob");
  Player mute = knock();
  // `write()` sends the bytes as they are, without a line end, so the server holds a line that has
  // begun and does not finish.
  stuck.peer.write("{");
  // Mute falls to the handshake limit. Stuck has shaken hands, so it answers to the line limit
  // instead, which has not run out yet. Idle has no line begun and may stay silent for as long as
  // it likes, which makes it the one client left at the end.
  loop.advance(Client::kHandshakeLimit + 1s);
  EXPECT_TRUE(mute.peer.isClosed());
  EXPECT_FALSE(stuck.peer.isClosed());
  loop.advance(Client::kLineLimit);
  EXPECT_TRUE(stuck.peer.isClosed());
  EXPECT_EQ(server.getClientCount(), 1U);
}

TEST_F(ServerTest, MovesOneLineEachWayPerPoll) {
  Player ann = arrive("Ann");
  // Nine pings take the nine polls of the first 900 ms, so the creation behind them is not read
  // before the tenth. Its two replies are queued together, yet leave one in each poll, which is
  // why a second `nextLine()` finds nothing.
  for (int i = 0; i < 9; ++i) ann.peer.say(R"({"_ping":1})");
  ann.peer.say(R"({"_create_game":1})");
  loop.advance(900ms);
  EXPECT_EQ(server.getGameCount(), 0U);
  for (const char* reply : {"_players_info", "_game_create"}) {
    loop.advance(100ms);
    EXPECT_THAT(ann.peer.nextLine().value_or(""), HasSubstr(reply));
    EXPECT_EQ(ann.peer.nextLine(), std::nullopt);
  }
}

TEST_F(ServerTest, AGameIsCreatedJoinedAndStartedInOrder) {
  Player ann = arrive("Ann");
  Player bob = arrive("Bob");
  EXPECT_THAT(ann.id, testing::MatchesRegex("[0-9a-f]{10}"));
  const std::string game = create(ann, {{"extendedRules", true}});

  const Heard joined = join(bob, game);
  EXPECT_THAT(joined.names, ElementsAre("_players_info", "_game_join"));
  EXPECT_EQ(joined.messages[0]["gameInfo"]["extendedRules"], true);
  EXPECT_EQ(joined.messages[0]["info"][0]["port"], gameServerRemotePort);

  // Bob takes seat 5 before Ann takes seat 2, and he is still told that he is player 2 of 2. The
  // number is thus neither his seat nor the order in which the two sat down.
  sit(bob, 5);
  sit(ann, 2);
  const Heard started = hear(bob);
  ASSERT_THAT(started.names, ElementsAre("_players_info", "_game_start", "_game_data"));
  EXPECT_EQ(dumpJson(started.messages[1]),
            R"({"_game_start":1,"player_handle":"Bob","player_num":2,"player_count":2})");
  // The game has started by itself, so a start request for it goes unanswered.
  EXPECT_THAT(ask(bob, {{"_game_start_request", game}}).names, IsEmpty());
}

TEST_F(ServerTest, NoOneLearnsAnothersEmailOrConnectionId) {
  // Without a handle the server makes up a name, "users" and ten hex digits. A connection id has
  // the same shape, so the last check makes sure that the name does not give the id away: whoever
  // knows an id can rejoin in its owner's place.
  Player nameless = arrive(nullptr);
  Player bob = arrive("Bob");
  const std::string game = create(nameless);
  std::string seen = ask(bob, {{"_get_games", Json::object()}}).text;
  seen += join(bob, game).text;
  ask(nameless, {{"_player_leave_game_started", 1}});
  seen += hear(bob).text;
  EXPECT_THAT(seen, testing::ContainsRegex(R"("player":"users[0-9a-f]{10}")"));
  // Handshake data does reach other players, which is what gives the two checks after this one
  // their meaning: the email has been taken out of data that is otherwise passed on.
  EXPECT_THAT(seen, HasSubstr("clientBuildNum"));
  EXPECT_THAT(seen, Not(HasSubstr("secret")));
  EXPECT_THAT(seen, Not(HasSubstr(nameless.id)));
}

TEST_F(ServerTest, ListsThePublicGamesThatMatchTheFilter) {
  Player ann = arrive("Ann"), bob = arrive("Bob"), cy = arrive("Cy"), dee = arrive("Dee"),
         eve = arrive("Eve");
  const std::string started = startGame(ann, bob);
  const std::string open = create(cy, {{"players_max", 4}, {"game_criteria", "friends"}});
  create(dee, {{"isPrivateGame", true}});

  EXPECT_THAT(listed(eve, Json::object()), ElementsAre(started, open));
  EXPECT_THAT(listed(eve, {{"game_state", "open"}}), ElementsAre(open));
  EXPECT_THAT(listed(eve, {{"players_max", 2}}), ElementsAre(started));
  EXPECT_THAT(listed(eve, {{"game_tag", "friends"}}), ElementsAre(open));
  // A tag has to match whole: "friend" does not find "friends".
  EXPECT_THAT(listed(eve, {{"game_tag", "friend"}}), IsEmpty());
  // A null in the filter counts as no condition, but a value of the wrong type matches no game
  // instead of being ignored. Thus "2" and 2.5 find nothing, though a game with two seats is
  // listed.
  EXPECT_THAT(listed(eve, {{"players_max", nullptr}}), ElementsAre(started, open));
  for (const Json& wrongType : {Json{{"players_max", "2"}}, Json{{"players_max", 2.5}},
                                Json{{"game_state", 1}}, Json{{"game_tag", Json::array({"friends"})}}}) {
    EXPECT_THAT(listed(eve, wrongType), IsEmpty()) << wrongType;
  }
  // A client of another game keeps its connection and gets an empty list, while its request to
  // create a game has no answer.
  Player stranger = arrive("Fay", {{"gameName", "other"}});
  EXPECT_THAT(listed(stranger, Json::object()), IsEmpty());
  EXPECT_THAT(ask(stranger, {{"_create_game", 1}}).names, IsEmpty());
}

TEST_F(ServerTest, OnlyTheCreatorStartsFinishesOrCancelsAGame) {
  Player ann = arrive("Ann"), bob = arrive("Bob"), cy = arrive("Cy"), dee = arrive("Dee");
  const std::string game = create(ann, {{"players_max", 4}});
  join(bob, game);
  join(cy, game);
  sit(ann, 1);
  sit(bob, 2);
  // Dee creates a game of her own, so she is a creator, just not of this one.
  create(dee);
  hear(ann);
  struct Case {
    const char* who;
    Player& sender;
  };
  const std::vector<Case> hostile{{"a seated joiner", bob}, {"an onlooker", cy}, {"a stranger", dee}};
  // Three senders with four requests make twelve attempts for each state of the game. Ann hears
  // after each one, so a request that got through is reported with the sender and the request that
  // did it.
  const auto refuseAll = [&](const char* state) {
    for (const Case& test : hostile) {
      for (const char* request :
           {"_game_start_request", "_game_finish_request", "_game_cancel", "_game_closed"}) {
        SCOPED_TRACE(fmt::format("{} sends {} to a game that is {}", test.who, request, state));
        ask(test.sender, {{request, game}});
        EXPECT_THAT(hear(ann).names, IsEmpty());
      }
    }
  };
  refuseAll("open");
  EXPECT_THAT(ask(ann, {{"_game_start_request", game}}).names, ElementsAre("_game_start", "_game_data"));
  refuseAll("started");

  // The creator's place, and with it the say, goes to the connection that rejoins in it.
  Player back = arrive("Ann");
  // Ann's first connection is still open here. The rejoin with its id takes over her place and
  // closes it, so she does not need to have dropped first.
  rejoin(back, game, ann.id);
  EXPECT_TRUE(ann.peer.isClosed());
  hear(bob);
  EXPECT_EQ(ask(back, {{"_game_finish_request", game}}).messages.at(0)["_game_data"], 140);
  EXPECT_EQ(hear(bob).messages.at(0)["_game_data"], 140);
  EXPECT_EQ(ask(back, {{"_game_cancel", game}}).text, R"({"_game_cancel":1})");
  Player late = arrive("Eve");
  // A cancelled game is gone: joining it has no answer.
  EXPECT_THAT(join(late, game).names, IsEmpty());
}

TEST_F(ServerTest, CreatingOrJoiningLeavesTheGameBefore) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string first = startGame(ann, bob);
  // Joining the game that one is already in changes nothing and has no answer, so it must not
  // count as leaving it.
  EXPECT_THAT(join(bob, first).names, IsEmpty());
  const std::string second = create(bob);
  EXPECT_EQ(dumpJson(hear(ann).messages.back()), R"({"_game_leave":1,"player":"Bob","locIndex":2})");
  join(ann, second);
  // Once Ann too has moved over, nobody is left in the first game, and the list no longer shows
  // it.
  EXPECT_THAT(listed(ann, Json::object()), ElementsAre(second));
}

TEST_F(ServerTest, ChatSpeaksOnlyForTheSendersSeatsUnderTheirNames) {
  Player ann = arrive("Ann"), bob = arrive("Bob"), cy = arrive("Cy"), dee = arrive("Dee");
  const std::string game = create(ann, {{"players_max", 4}});
  join(bob, game);
  join(cy, game);
  sit(bob, 2);
  sit(ann, 1);
  // Type 2: seat 3 goes to a computer player of Ann's, whom the cases know as Abe. She may speak
  // for seats 1 and 3.
  sit(ann, 3, 2);
  struct Case {
    Json locIndex;
    Json handle;
    std::string signedAs;
  };
  // A line is signed as asked if the seat is the sender's and the handle is that seat's name or
  // missing: seat 3 with "Abe" or null gives "3 Abe", and so does the seat written as "3".
  // Anything else falls back to the sender's own seat: seat 3 with "Captain", Bob's seat 2 and the
  // empty seat 4 all give "1 Ann".
  const std::vector<Case> cases{
      {3, "Abe", "3 Abe"}, {3, nullptr, "3 Abe"}, {"3", "Abe", "3 Abe"}, {3, "Captain", "1 Ann"},
      {3, "Ann", "1 Ann"}, {1, "Abe", "1 Ann"},   {2, "Bob", "1 Ann"},   {1, "Bob", "1 Ann"},
      {1, "Cy", "1 Ann"},  {1, "Dee", "1 Ann"},   {4, "Amy", "1 Ann"},   {nullptr, "Cy", "1 Ann"},
  };
  for (const Case& test : cases) {
    Json request{{"_game_msg", "hi"}, {"locIndex", test.locIndex}, {"handle", test.handle}};
    SCOPED_TRACE(dumpJson(request));
    const Json line = ask(ann, request).messages.at(0);
    // The sender gets her own line back, and Bob must get exactly the same one, so nobody sees
    // another signature than she does.
    EXPECT_EQ(hear(bob).messages.back(), line);
    EXPECT_EQ(fmt::format("{} {}", line["locIndex"].get<int>(), line["handle"].get<std::string>()),
              test.signedAs);
  }
  // Dee has not read since she arrived, so this covers the chat of all the cases at once.
  EXPECT_THAT(hear(dee).names, IsEmpty());
}

TEST_F(ServerTest, RelayedChatIsCutToWhatAClientShows) {
  Player ann = arrive("Ann"), bob = arrive("Bob"), cy = arrive("Cy"), dee = arrive("Dee");
  join(bob, create(ann));
  const std::string flood(8 * kMaxChatBytes, 'a');
  ask(ann, {{"_game_msg", flood}});
  // A line too long for the server to take would end its sender's connection, and leave nothing to look at.
  const Heard inGame = hear(bob);
  ASSERT_THAT(inGame.names, ElementsAre("_game_msg"));
  EXPECT_EQ(inGame.messages[0]["_game_msg"], flood.substr(0, kMaxChatBytes));
  ask(cy, {{"_global_msg", flood}});
  const Heard inTheLobby = hear(dee);
  ASSERT_THAT(inTheLobby.names, ElementsAre("_global_msg"));
  // The name that the server puts in front counts towards the limit: "Cy: " takes 4 bytes, so 4
  // fewer of the text are left.
  EXPECT_EQ(inTheLobby.messages[0]["_global_msg"], "Cy: " + flood.substr(0, kMaxChatBytes - 4));
}

TEST_F(ServerTest, LobbyChatReachesOnlyThoseWhoAreInTheLobby) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  create(ann);
  Player pending = knock();
  // Takes the greeting out of the way, so that the last check sees nothing but what the chat
  // brought.
  hear(pending);
  // Ann is in a game, so she may speak to the lobby but does not hear it, not even her own line.
  EXPECT_THAT(ask(ann, {{"_global_msg", "hi"}}).names, IsEmpty());
  EXPECT_EQ(hear(bob).text, R"({"_global_msg":"Ann: hi"})");
  EXPECT_THAT(hear(pending).names, IsEmpty());
}

TEST_F(ServerTest, ASilentPlayersSeatIsFreedAndThenGoneOnceTakenOver) {
  lan::Host& laptop = lan.addHost();
  Player ann = arrive("Ann");
  Player bob{lan::RawPeer(laptop, server.ownEnd())};
  // Bob connects from a host of his own, so the fixture's `arrive()` cannot be used, and his id is
  // read from the confirmation here. The rejoin at the end needs it.
  bob.id = ask(bob, handshook("Bob")).messages.back().at("id");
  const std::string game = startGame(ann, bob);
  // Bob's connection is not closed by the test; his host just goes silent. After the silence limit
  // Ann is told that he left, as if he had.
  laptop.setSilent(true);
  loop.advance(lan::Host::kSilenceLimit);
  EXPECT_THAT(hear(ann).names, ElementsAre("_players_info", "_game_leave"));

  // Ann puts a computer player in the freed seat. Bob's id is still the right one, but the seat is
  // no longer waiting, so his rejoin is answered with a reason and not with the game.
  sit(ann, 2, 2);
  Player back = arrive("Bob");
  EXPECT_EQ(rejoin(back, game, bob.id).text, R"({"_game_cancel":1,"reason":"seat_taken"})");
}

// Alice's connection drops. A watcher who calls itself Alice asks for her seat, as does Bob for a computer
// player of his own; she comes back, and the game is hers again.
TEST_F(ServerTest, ALostPlayersSeatWaitsForHerRejoin) {
  Player alice = arrive("Alice"), bob = arrive("Bob"), watcher = arrive("Alice");
  const std::string game = startGame(alice, bob);
  // Kept before the assignment that follows, which overwrites the id along with the connection.
  // The new connection arrives first, and then the old one drops.
  const std::string aliceId = alice.id;
  alice = arrive("Alice");
  EXPECT_THAT(hear(bob).names, ElementsAre("_players_info", "_game_leave"));
  join(watcher, game);
  hear(bob);
  // Neither the same handle nor a place in the game gives a right to the lost seat. The watcher
  // and Bob each ask for it for themselves and for a computer player, and all four attempts must
  // be answered with seat 1 as refused.
  for (Player* asker : {&watcher, &bob}) {
    for (const int type : {1, 2}) {
      SCOPED_TRACE(fmt::format("{} asks for type {}", asker == &bob ? "Bob" : "the watcher", type));
      const Heard answer = sit(*asker, 1, type);
      ASSERT_THAT(answer.names, ElementsAre("_players_info"));
      EXPECT_EQ(member(answer.messages[0], "refused"), 1);
    }
  }
  EXPECT_THAT(rejoin(alice, game, aliceId).text, HasSubstr(R"({"_game_data":1000,)"));
  EXPECT_THAT(hear(bob).names, testing::Contains("_game_join"));
  // Finishing is up to the creator, so the answer shows that the say came back to Alice together
  // with her seat.
  EXPECT_EQ(ask(alice, {{"_game_finish_request", game}}).messages.at(0)["_game_data"], 140);
}

TEST_F(ServerTest, ARejoinBringsTheOwnersSayOnlyToTheOwnersPlace) {
  for (const bool ownerDrops : {true, false}) {
    SCOPED_TRACE(ownerDrops ? "Ann, the owner, drops" : "Bob drops");
    Player ann = arrive("Ann"), bob = arrive("Bob");
    const std::string game = startGame(ann, bob);
    // A reference, so the assignment further down replaces Ann or Bob in place, and the checks
    // after it speak to whoever holds the connection by then.
    Player& lost = ownerDrops ? ann : bob;
    const std::string lostId = lost.id;
    lost = arrive(ownerDrops ? "Ann" : "Bob");
    EXPECT_THAT(rejoin(lost, game, lostId).text, HasSubstr(R"({"_game_data":1000,)"));
    hear(ann);
    hear(bob);

    // In both rounds Bob's cancel must do nothing and Ann's must work. When Ann dropped, the say
    // has to come back to her; when Bob dropped, his rejoin must not bring it to him.
    ask(bob, {{"_game_cancel", game}});
    EXPECT_THAT(hear(ann).names, IsEmpty());
    EXPECT_EQ(ask(ann, {{"_game_cancel", game}}).text, R"({"_game_cancel":1})");
  }
}

TEST_F(ServerTest, ARejoinReplacesTheOldConnectionButOnlyWithItsId) {
  Player ann = arrive("Ann"), bob = arrive("Bob"), back = arrive("Bob");
  const std::string game = startGame(ann, bob);
  // A wrong id has no answer, and neither has a connection that gives its own id. The second must
  // not make the server close Bob as the old connection of himself.
  EXPECT_THAT(rejoin(back, game, "0123456789").names, IsEmpty());
  EXPECT_THAT(rejoin(bob, game, bob.id).names, IsEmpty());
  EXPECT_FALSE(bob.peer.isClosed());

  const Heard rejoined = rejoin(back, game, bob.id);
  EXPECT_THAT(rejoined.names, testing::Contains("_game_join"));
  EXPECT_EQ(rejoined.messages.back()["_game_data"], 1000);
  EXPECT_TRUE(bob.peer.isClosed());
  // The seat passes straight from the old connection to the new one, so Ann is not told that Bob
  // left.
  EXPECT_THAT(hear(ann).names, Not(testing::Contains("_game_leave")));
  // A turn sent by the new connection is answered for seat 2, which shows that it plays in Bob's
  // place and does not merely watch.
  EXPECT_EQ(ask(back, {{"_set_player_turn_data", 2}, {"phase", 1}, {"turnData", 0}}).text,
            R"({"_game_data":20,"data":{"locIndex":2}})");
}

TEST_F(ServerTest, FloodsDoNotCostAnotherPlayerItsConnection) {
  Player ann = arrive("Ann");
  const std::string game = create(ann, {{"players_max", 8}});
  Player churner = arrive("Churner");
  std::array talkers{arrive("One"), arrive("Two"), arrive("Three")};
  for (Player& talker : talkers) join(talker, game);
  talkers[0].peer.say(dumpJson({{"_game_msg", std::string(kMaxLineBytes - 20, 'a')}}));

  // Twice as many polls as a queue may hold lines, with three chat lines in each and the churner
  // joining in even polls and leaving in odd ones. Ann reads after each poll, so she must not be
  // cut off for what others have sent to her.
  for (std::size_t poll = 0; poll < 2 * kMaxQueuedLines; ++poll) {
    for (Player& talker : talkers) talker.peer.say(R"({"_game_msg":"spam"})");
    churner.peer.say(poll % 2 == 0 ? dumpJson({{"_join_game", 1}, {"game_id", game}})
                                   : R"({"_player_leave_game_started":1})");
    loop.advance(kPollPeriod);
    while (const auto line = ann.peer.nextLine()) ASSERT_LE(line->size(), kMaxLineBytes);
  }
  EXPECT_FALSE(ann.peer.isClosed());
}

TEST_F(ServerTest, OneAddressHoldsOnlySoManyConnections) {
  std::vector<Player> crowd;
  // The default limits here are those that the fixture's server was built with, so the crowd takes
  // exactly what one address may have. The neighbour then gets in, because its address has a count
  // of its own.
  for (std::size_t i = 0; i < ServerLimits{}.connectionsPerAddress; ++i) crowd.push_back(knock());
  Player onceTooMany = knock();
  lan::Host& neighbour = lan.addHost();
  Player fromElsewhere{lan::RawPeer(neighbour, server.ownEnd())};
  loop.advance(kPollPeriod);
  EXPECT_TRUE(onceTooMany.peer.isClosed());
  EXPECT_EQ(hear(fromElsewhere).text, R"({"_handshake":1})");
  crowd.pop_back();
  // Leaves the server time to notice the closed connection and count it out before the next one
  // knocks.
  loop.advance(2 * kPollPeriod);
  EXPECT_EQ(hear(onceTooMany = knock()).text, R"({"_handshake":1})");
}

TEST_F(ServerTest, UnfinishedLinesTakeBoundedRoom) {
  constexpr std::size_t kHolders = 40;
  const ServerLimits limits;
  lan::Host& laptop = lan.addHost();
  Player ann = arrive("Ann"), bob = arrive("Bob");
  startGame(ann, bob);
  Player early{lan::RawPeer(laptop, server.ownEnd())};
  // Before the handshake a shorter limit holds for a line. These spaces pass it by ten without a
  // line end, so the connection ends while the line is still unfinished.
  early.peer.write(std::string(Client::kMaxHandshakeLineBytes + 10, ' '));
  loop.advance(1s);
  EXPECT_TRUE(early.peer.isClosed());
  std::vector<Player> holders;
  for (std::size_t i = 0; i < kHolders; ++i) {
    holders.push_back({lan::RawPeer(laptop, server.ownEnd())});
    ask(holders.back(), handshook(fmt::format("Holder{}", i)));
    // Just short of the longest request and without its end, so the server has to keep the whole
    // of it while it waits for the rest.
    holders.back().peer.write(R"({"_game_msg":")" + std::string(Client::kMaxRequestLineBytes - 20, 'a'));
  }
  for (int poll = 0; poll < 100; ++poll) {
    // Sends nothing, but a write also has the peer read what has come, so the holders do not stall
    // as readers while they hold up their lines.
    for (Player& holder : holders) holder.peer.write("");
    loop.advance(kPollPeriod);
  }
  // Each of the 40 holders, Ann and Bob may have the free part of a line, which makes 42 of them;
  // beyond that, the laptop's lines share the room of one address.
  EXPECT_LE(server.getHeldLineBytes(), (kHolders + 2) * kFreeLineBytes + limits.lineRoomPerAddress);
  // More than Ann and Bob are left, so the bound is not kept by turning out the whole crowd.
  EXPECT_GT(server.getClientCount(), 2U);
  EXPECT_EQ(ask(ann, {{"_game_msg", "hi"}}).messages.at(0)["_game_msg"], "hi");
  EXPECT_EQ(hear(bob).messages.at(0)["_game_msg"], "hi");
}

TEST_F(ServerTest, StrangersWhoJoinAndLeaveCannotCutTheSeated) {
  constexpr int kStrangers = 30;
  constexpr int kRounds = 30;
  constexpr Millis kChatLimit = 20s;
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  std::vector<Player> strangers;
  for (int i = 0; i < kStrangers; ++i) {
    // The padding goes out with the stranger's handshake data whenever the members of the game are
    // told who is in it, so each join makes long lines for Ann and Bob.
    strangers.push_back(arrive(fmt::format("Stranger{}", i), {{"padding", std::string(1800, 'x')}}));
  }
  for (Player& stranger : strangers) {
    for (int round = 0; round < kRounds; ++round) {
      stranger.peer.say(dumpJson({{"_join_game", 1}, {"game_id", game}}));
      stranger.peer.say(R"({"_player_leave_game_started":1})");
    }
  }
  // Each stranger has 60 lines waiting, two for each of 30 rounds. At one line a poll they take at
  // least 6 seconds, and 10 more let the queues settle. Everybody reads here, so nobody has a
  // stalled queue to blame.
  for (Millis waited{0}; waited < 2 * kRounds * kPollPeriod + 10s; waited += kPollPeriod) {
    loop.advance(kPollPeriod);
    for (Player& player : strangers) drain(player);
    drain(ann);
    drain(bob);
  }
  ASSERT_FALSE(ann.peer.isClosed());
  ASSERT_FALSE(bob.peer.isClosed());

  ann.peer.say(R"({"_game_msg":"still here"})");
  bool heard = false;
  for (Millis waited{0}; !heard && waited < kChatLimit; waited += kPollPeriod) {
    loop.advance(kPollPeriod);
    while (const auto line = bob.peer.nextLine())
      heard = heard || line->find("still here") != std::string::npos;
  }
  EXPECT_TRUE(heard);
}

/// Strangers from one address, with padded handshake data.
std::vector<Player> strangersFrom(lan::Host& address, std::size_t count, ServerTest& test) {
  // The players are returned to the caller, who must keep them: their connections last no longer
  // than they do.
  std::vector<Player> strangers;
  for (std::size_t i = 0; i < count; ++i) {
    strangers.push_back({lan::RawPeer(address, test.server.ownEnd())});
    strangers.back().peer.say(
        dumpJson(handshook(fmt::format("Stranger{}", i), {{"padding", std::string(1800, 'x')}})));
  }
  // Time for the handshakes to be taken. The replies are left unread, so they already fill a part
  // of what each peer's connection holds.
  test.loop.advance(1s);
  return strangers;
}

/// They join the started game and leave it again and again, and never read.
void storm(std::vector<Player>& strangers, const std::string& game) {
  constexpr int kRounds = 30;
  std::string rounds;
  for (int round = 0; round < kRounds; ++round) {
    rounds += dumpJson({{"_join_game", 1}, {"game_id", game}}) + "\r\n";
    rounds += "{\"_player_leave_game_started\":1}\r\n";
  }
  // Written at once, and never read after: a write would read what has come.
  for (Player& stranger : strangers) stranger.peer.write(rounds);
}

TEST_F(ServerTest, StrangersWhoNeverReadHoldBoundedQueues) {
  constexpr std::size_t kStrangers = ServerLimits{}.connectionsPerAddress;
  const ServerLimits limits;
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  // A host of their own for the strangers, so their queues draw on the room of another address
  // than Ann's and Bob's.
  std::vector<Player> strangers = strangersFrom(lan.addHost(), kStrangers, *this);
  storm(strangers, game);

  const std::size_t mostQueued = mostQueuedWhileReading(ann, bob, 20s);
  // The free part of a queue for each stranger, Ann and Bob, and on top of that the shared room of
  // the strangers' one address.
  EXPECT_LE(mostQueued, (kStrangers + 2) * kFreeQueuedBytes + limits.sendRoomPerAddress);
  ASSERT_FALSE(ann.peer.isClosed());
  ASSERT_FALSE(bob.peer.isClosed());
  // The strangers still join and leave, at the pace of what that costs the game, and the chat goes between.
  EXPECT_THAT(ask(ann, {{"_game_msg", "hi"}}).text, HasSubstr(R"({"_game_msg":"hi")"));
  EXPECT_THAT(hear(bob).text, HasSubstr(R"({"_game_msg":"hi")"));
}

/// Reads what has come, and counts the lines that hold the text.
std::size_t countHeard(Player& player, std::string_view text) {
  // Counts lines and not occurrences. It takes all lines that have come, including those that do
  // not match, so two counts for one player cannot follow each other.
  std::size_t heard = 0;
  while (const auto line = player.peer.nextLine()) heard += line->find(text) != std::string::npos ? 1 : 0;
  return heard;
}

/// A handshake with the longest handle and data that the server keeps.
Json fatHandshook(int number) {
  return handshook(fmt::format("{:03}", number) + std::string(253, '\x01'),
                   {{"padding", std::string(300, '\x01')}});
}

/// 64 open games, 8 from each of 8 addresses, by creators with the longest handles and data: a list of them
/// takes some 300 KB.
std::vector<Player> openFatGames(ServerTest& test) {
  // The caller has to hold on to these for as long as the games should stay open. Eight games for
  // an address is as many as the default limits allow, hence the eight hosts.
  std::vector<Player> creators;
  for (int i = 0; i < 8; ++i) {
    lan::Host& address = test.lan.addHost();
    for (int game = 0; game < 8; ++game) {
      creators.push_back(test.knockFrom(address));
      creators.back().peer.say(dumpJson(fatHandshook(8 * i + game)));
      creators.back().peer.say(dumpJson({{"_create_game", 1}, {"params", {{"name", "nevix"}}}}));
    }
  }
  test.loop.advance(2s);
  return creators;
}

TEST_F(ServerTest, SeatingRequestsArePacedByWhatTheyHaveTheServerWriteToTheGame) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  std::vector<Player> onlookers;
  for (int i = 0; i < 20; ++i) {
    onlookers.push_back(knockFrom(lan.addHost()));
    onlookers.back().peer.say(dumpJson(fatHandshook(i)));
    onlookers.back().peer.say(dumpJson({{"_join_game", 1}, {"game_id", game}}));
  }
  loop.advance(1s);
  Player churner = knockFrom(lan.addHost());
  std::string requests = dumpJson(fatHandshook(99)) + "\r\n";
  for (int round = 0; round < 20; ++round) {
    requests += dumpJson({{"_join_game", 1}, {"game_id", game}}) + "\r\n";
    requests += "{\"_player_leave_game_started\":1}\r\n";
  }
  churner.peer.write(requests);
  // Each join has about 23 players infos of some 100 KB written, half a minute's worth: counted only, the
  // forty requests would all be read within five seconds.
  std::size_t joins = 0;
  // The churner is told of each of its joins with one `_game_join`, so counting those counts the
  // joins that the server has let through. The others are read for in each poll, so that the pace
  // comes from the cost of the requests and not from full queues.
  for (Millis waited{0}; waited < 10s; waited += kPollPeriod) {
    loop.advance(kPollPeriod);
    joins += countHeard(churner, "_game_join");
    drain(ann);
    drain(bob);
    for (Player& onlooker : onlookers) drain(onlooker);
  }
  EXPECT_GE(joins, 1U);
  EXPECT_LE(joins, 2U);
}

TEST_F(ServerTest, ACrowdThatJoinsAtOnceIsToldOfOnlySoFarAndANoticeOfNothingNewIsNotSent) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  std::vector<Player> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(arriveFrom(lan.addHost(), fmt::format("Crowd{}", i)));
  loop.advance(1s);
  for (Player& one : crowd) one.peer.say(dumpJson({{"_join_game", 1}, {"game_id", game}}));
  const Heard joined = hear(ann);
  // Twelve ask to join in the same poll, but within the two seconds that Ann listens she is told
  // of only four to six. The rest has to wait, since each join is paid for by what it has the
  // server write to the game.
  const auto joins = std::ranges::count(joined.names, "_game_join");
  EXPECT_GE(joins, 4);
  EXPECT_LE(joins, 6);
  EXPECT_THAT(joined.names, testing::Contains("_players_info"));

  // A seatless client that joins and leaves while Ann's queue waits for her to read costs her nothing.
  const std::vector<Player> creators = openFatGames(*this);
  Player passer = arriveFrom(lan.addHost(), "Passer");
  loop.advance(1s);
  drain(ann);
  // Two lists, more than her connection holds: the second waits for her.
  ann.peer.write(std::string(R"({"_get_games":{}})") + "\r\n" + R"({"_get_games":{}})" + "\r\n");
  loop.advance(5s);
  // Both lines arrive while Ann's second list is still waiting for her to read. By the time that
  // she could be told of the passer it has left again, so telling her would bring nothing new.
  passer.peer.write(dumpJson({{"_join_game", 1}, {"game_id", game}}) + "\r\n" +
                    R"({"_player_leave_game_started":1})" + "\r\n");
  loop.advance(1s);
  std::vector<std::string> names;
  for (Millis waited{0}; waited < 3s; waited += kPollPeriod) {
    loop.advance(kPollPeriod);
    while (const auto line = ann.peer.nextLine()) names.push_back(parseLine(*line).begin().key());
  }
  // Two lists and nothing else: no players info, no join and no leave.
  EXPECT_THAT(names, ElementsAre("_game_list", "_game_list"));
}

TEST_F(ServerTest, OneWhoComesBackIsToldWhoIsInTheGameAgain) {
  Player ann = arrive("Ann"), cy = arrive("Cy");
  const std::string game = create(ann, {{"players_max", 4}});
  EXPECT_THAT(join(cy, game).names, ElementsAre("_players_info", "_game_join"));
  ask(cy, {{"_player_leave_game_started", 1}});
  // The second visit must bring the same two lines as the first. What Cy was told on his first
  // visit must not count as already known to him.
  EXPECT_THAT(join(cy, game).names, ElementsAre("_players_info", "_game_join"));
}

TEST_F(ServerTest, AGameInAListNamesNoMoreClientsThanItHasSeats) {
  Player ann = arrive("Ann");
  const std::string game = create(ann, {{"players_max", 2}});
  std::vector<Player> onlookers;
  for (int i = 0; i < 9; ++i) {
    onlookers.push_back(arriveFrom(lan.addHost(), fmt::format("Onlooker{}", i)));
    onlookers.back().peer.say(dumpJson({{"_join_game", 1}, {"game_id", game}}));
  }
  hear(ann);
  const Heard heard = ask(ann, {{"_get_games", Json::object()}});
  const Json& players = heard.messages.at(0).at("_game_list").at(0).at("playersInfo");
  // Ann and nine onlookers make ten clients in the game. The list names eight of them, the creator
  // first, though `players_max` is 2.
  ASSERT_EQ(players.size(), 8U);
  EXPECT_EQ(players.at(0).at("handle"), "Ann");
}

TEST_F(ServerTest, AGameListIsPaidForFromTheAskersReading) {
  const std::vector<Player> creators = openFatGames(*this);
  // 64 games of some 4 KB: each list is four seconds of reading, after a second's worth at once.
  Player asker = arrive("Asker");
  std::string asking;
  // The asker does read, so it is not its queue that holds back the thirty requests but their
  // price. Ten seconds and the second in hand pay for 11 / 4, a little under three lists, and the
  // bounds leave one to either side.
  for (int i = 0; i < 30; ++i) asking += std::string(R"({"_get_games":{}})") + "\r\n";
  asker.peer.write(asking);
  std::size_t lists = 0;
  for (Millis waited{0}; waited < 10s; waited += kPollPeriod) {
    loop.advance(kPollPeriod);
    lists += countHeard(asker, "_game_list");
  }
  EXPECT_GE(lists, 2U);
  EXPECT_LE(lists, 4U);
}

TEST_F(ServerTest, AnAddressHoldsOnlyAFewOpenGames) {
  std::vector<Player> creators;
  for (int i = 0; i < 9; ++i) creators.push_back(arrive(fmt::format("Creator{}", i)));
  for (int i = 0; i < 8; ++i) create(creators[i]);
  // The ninth open game from one address is refused with `_game_cancel`, which is why this request
  // does not go through `create()`.
  EXPECT_THAT(ask(creators[8], {{"_create_game", 1}, {"params", {{"name", "nevix"}}}}).names,
              ElementsAre("_game_cancel"));
  EXPECT_EQ(listed(creators[8], Json::object()).size(), 8U);
  // Once one of them has started, another may open.
  Player other = arrive("Other");
  // Relies on the list beginning with the oldest game, the one that creators[0] opened: he has to
  // sit in the same game as Other for it to fill and start.
  join(other, listed(other, Json::object()).front());
  sit(creators[0], 1);
  sit(other, 2);
  create(creators[8]);
  // One of the eight has started and no longer counts as open, so there are seven, and the ninth
  // creator's game makes eight again.
  EXPECT_EQ(listed(creators[8], {{"game_state", "open"}}).size(), 8U);
}

// Raised so that 120 creators with a game each fit on one address. With the default of eight open
// games, the list would not grow long enough to be cut.
constexpr ServerLimits kManyOpenGames{.connectionsPerAddress = 200, .openGamesPerAddress = 200};
using ManyOpenGamesTest = ServerFixture<kManyOpenGames>;

TEST_F(ManyOpenGamesTest, AListCutToItsLineStillNamesTheGamesOfEveryAddress) {
  std::vector<Player> creators;
  for (int address = 0; address < 2; ++address) {
    lan::Host& crowd = lan.addHost();
    for (int i = 0; i < 120; ++i) {
      creators.push_back(knockFrom(crowd));
      creators.back().peer.say(dumpJson(fatHandshook(i)));
      creators.back().peer.say(
          dumpJson({{"_create_game", 1},
                    {"params", {{"name", "nevix"}, {"game_criteria", std::string(256, '\x01')}}}}));
    }
  }
  loop.advance(1s);
  // The honest player comes last and from a third address, behind 240 games with long entries. A
  // list cut simply at its end would leave this game out.
  Player honest = arriveFrom(lan.addHost(), "Honest");
  const std::string game = create(honest);
  honest.peer.say(R"({"_get_games":{"game_state":"open"}})");
  std::optional<std::string> list;
  // `create()` has read everything sent so far, so the next line to come is the list. It has to be
  // paid for before it is sent, which is why the wait may take many polls.
  for (Millis waited{0}; !list && waited < 10s; waited += kPollPeriod) {
    loop.advance(kPollPeriod);
    list = honest.peer.nextLine();
  }
  ASSERT_TRUE(list);
  EXPECT_LE(list->size(), kMaxLineBytes);
  std::vector<std::string> ids;
  const Json answer = parseLine(*list);
  for (const Json& entry : answer.at("_game_list")) ids.push_back(entry.at("id"));
  // 241 games are open, so fewer than 240 ids prove that the list was really cut and that the
  // check after this one tests something.
  EXPECT_LT(ids.size(), 240U);
  EXPECT_THAT(ids, testing::Contains(game));
}

TEST_F(ServerTest, GameLinesGoAheadOfAFloodOfChatAndChatGoesAtAPersonsPace) {
  constexpr int kWatchers = 6;
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  std::vector<Player> watchers;
  for (int i = 0; i < kWatchers; ++i)
    watchers.push_back(arriveFrom(lan.addHost(), fmt::format("Watcher{}", i)));
  for (Player& watcher : watchers) join(watcher, game);
  const std::string flood = dumpJson({{"_game_msg", std::string(2000, 'w')}});
  for (Millis waited{0}; waited < 10s; waited += kPollPeriod) {
    for (Player& watcher : watchers) {
      // Two long lines from each of six watchers in each poll, which is far more chat than the
      // server passes on, so chat is waiting for Ann when Bob bids.
      watcher.peer.say(flood);
      watcher.peer.say(flood);
      drain(watcher);
    }
    loop.advance(kPollPeriod);
    drain(ann);
    drain(bob);
  }

  // Only the chat line that has begun to leave may reach Ann before Bob's bid.
  bob.peer.say(R"({"_set_player_turn_data":2,"phase":1,"turnData":0})");
  ann.peer.say(R"({"_game_msg":"still here"})");
  std::size_t chatFirst = 0;
  bool bid = false;
  std::size_t heard = 0;
  for (int poll = 0; poll < 20; ++poll) {
    loop.advance(kPollPeriod);
    while (const auto line = ann.peer.nextLine()) {
      // The bid comes back to the game as `_game_data` 20. Chat lines are counted until then, and
      // one is allowed, because a line that is partly sent cannot be overtaken.
      bid = bid || member(parseLine(*line), "_game_data") == 20;
      chatFirst += !bid && line->find("_game_msg") != std::string::npos ? 1 : 0;
    }
    heard += countHeard(bob, "still here");
  }
  EXPECT_TRUE(bid);
  EXPECT_LE(chatFirst, 1U);
  // Ann's own chat must still get through the flood to Bob within two seconds, and once.
  EXPECT_EQ(heard, 1U);

  // A sender's chat is passed on no faster than a person types.
  Player talker = arrive("Talker"), listener = arrive("Listener");
  constexpr Millis kTalking = 10s;
  std::size_t relayed = 0;
  for (Millis waited{0}; waited < kTalking + 2s; waited += kPollPeriod) {
    if (waited < kTalking) talker.peer.say(R"({"_global_msg":"chatter"})");
    loop.advance(kPollPeriod);
    relayed += countHeard(listener, "chatter");
  }
  // With 6 lines at once and one for each 300 ms, ten seconds allow 6 + 33 and one for rounding,
  // 40 in all. The lower bound, 33, makes sure that the pace does not choke the talker. The two
  // seconds after the talking let the last lines arrive.
  EXPECT_LE(relayed, static_cast<std::size_t>(Client::kChatBurst + kTalking / Client::kChatLineCost + 1));
  EXPECT_GE(relayed, static_cast<std::size_t>(kTalking / Client::kChatLineCost));
}

TEST_F(ServerTest, ACrowdOfOnlookersCannotPushOutWhatTheSeatedPlayersSay) {
  constexpr int kOnlookers = 40;
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  std::vector<Player> onlookers;
  for (int i = 0; i < kOnlookers; ++i)
    onlookers.push_back(arriveFrom(lan.addHost(), fmt::format("Onlooker{}", i)));
  for (Player& onlooker : onlookers) join(onlooker, game);
  drain(ann);
  drain(bob);
  // Each at a person's pace, and all together far faster than a queue is written.
  constexpr int kSaid = 10;
  std::size_t annHeard = 0;
  std::size_t bobHeard = 0;
  // Ann and Bob speak in each tenth poll, once a second, ten times in all. The last 20 polls give
  // their final lines two seconds to arrive.
  for (int poll = 0; poll < kSaid * 10 + 20; ++poll) {
    for (Player& onlooker : onlookers) {
      onlooker.peer.say(R"({"_game_msg":"look"})");
      drain(onlooker);
    }
    if (poll % 10 == 0 && poll < kSaid * 10) {
      ann.peer.say(R"({"_game_msg":"from Ann"})");
      bob.peer.say(R"({"_game_msg":"from Bob"})");
    }
    loop.advance(kPollPeriod);
    annHeard += countHeard(ann, "from Bob");
    bobHeard += countHeard(bob, "from Ann");
  }
  // Exactly ten: a line pushed out of the queue by the onlookers fails the test, and so does one
  // delivered twice.
  EXPECT_EQ(annHeard, static_cast<std::size_t>(kSaid));
  EXPECT_EQ(bobHeard, static_cast<std::size_t>(kSaid));
}

// Ten chatters, each from its own address and each at the pace that the server allows, fill the lobby; Carol
// says a line a second.
TEST_F(ServerTest, APersonAtAPersonsPaceIsHeardInTheLobbyOverChattersAtTheLimit) {
  constexpr int kChatters = 10;
  constexpr int kSaid = 15;
  Player carol = arrive("Carol"), dave = arrive("Dave");
  std::vector<Player> chatters;
  for (int i = 0; i < kChatters; ++i)
    chatters.push_back(arriveFrom(lan.addHost(), fmt::format("Chatter{}", i)));
  loop.advance(1s);
  const std::string flood = dumpJson({{"_global_msg", std::string(2000, 'c')}});
  std::vector<Millis> saidAt;
  std::vector<Millis> heardAfter;
  for (Millis now{0}; now < kSaid * 1s + 3s; now += kPollPeriod) {
    for (Player& chatter : chatters) {
      chatter.peer.say(flood);
      drain(chatter);
    }
    if (now % 1s == 0ms && saidAt.size() < kSaid) {
      carol.peer.say(dumpJson({{"_global_msg", fmt::format("line {}", saidAt.size())}}));
      saidAt.push_back(now);
    }
    loop.advance(kPollPeriod);
    drain(carol);
    while (const auto line = dave.peer.nextLine()) {
      const std::string heard = asString(member(parseLine(*line), "_global_msg")).value_or("");
      // Waits for Carol's lines strictly in order, the next one being the number heard so far. If
      // one is lost, no later line matches, the count stays short, and the size check below fails
      // before the delays are looked at. A line said at `now` can be heard one poll later at the
      // earliest, so that poll is part of its delay.
      if (heard == fmt::format("Carol: line {}", heardAfter.size()))
        heardAfter.push_back(now + kPollPeriod - saidAt[heardAfter.size()]);
    }
  }
  ASSERT_EQ(heardAfter.size(), static_cast<std::size_t>(kSaid));
  EXPECT_LE(*std::ranges::max_element(heardAfter), 1s);
}

TEST_F(ServerTest, ARefusedPlayersInfoIsNotReplacedByANewerOne) {
  // Polled in the order in which they came.
  Player ann = arrive("Ann"), dee = arrive("Dee"), bob = arrive("Bob"), cy = arrive("Cy");
  const std::string game = create(ann, {{"players_max", 4}});
  for (Player* player : {&dee, &bob, &cy}) join(*player, game);
  sit(ann, 1);
  // Takes Bob's earlier lines, so that the refusal found at the end can only come from the poll
  // that follows.
  hear(bob);
  // In one poll: Dee's leave waits for Bob, his refusal after it, and Cy's change after that.
  dee.peer.say(R"({"_player_leave_game_started":1})");
  bob.peer.say(R"({"_set_game_player_loc":1,"type":1})");
  cy.peer.say(R"({"_set_game_player_loc":4,"type":1})");
  // A players info that still waits may give way to a newer one, since the newer one says it all
  // again. The refusal is said just once, so the info that carries it must still reach Bob after
  // Cy's change has made another.
  EXPECT_THAT(hear(bob).text, HasSubstr(R"("refused":1)"));
}

constexpr std::size_t kKiB = 1024;
// The total of 60 connections is below the 64 for one address, so in tests that use a host for
// each player it is the total that decides. The rooms for the whole server are small enough for a
// few dozen clients to fill.
constexpr ServerLimits kSmallRooms{.connectionsPerAddress = 64,
                                   .connectionsInAll = 60,
                                   .lineRoomPerAddress = 16 * kMaxLineBytes,
                                   .lineRoomInAll = 256 * kKiB,
                                   .sendRoomPerAddress = 16 * kMaxLineBytes,
                                   .sendRoomInAll = 256 * kKiB,
                                   .openGamesPerAddress = 20};
using SmallRoomTest = ServerFixture<kSmallRooms>;

TEST_F(SmallRoomTest, TheServerHoldsSoManyConnectionsInAll) {
  std::vector<Player> crowd;
  // One host for each connection, so that no address comes near its own limit and the refusal can
  // only come from the total.
  for (std::size_t i = 0; i < kSmallRooms.connectionsInAll; ++i) crowd.push_back(knockFrom(lan.addHost()));
  Player onceTooMany = knockFrom(lan.addHost());
  loop.advance(kPollPeriod);
  EXPECT_TRUE(onceTooMany.peer.isClosed());
  crowd.pop_back();
  loop.advance(2 * kPollPeriod);
  EXPECT_EQ(hear(onceTooMany = knockFrom(lan.addHost())).text, R"({"_handshake":1})");
}

// Twelve connections, of which four may still be in their handshake; the other limits keep their
// defaults.
constexpr ServerLimits kSmallHouse = [] {
  ServerLimits limits;
  limits.connectionsInAll = 12;
  limits.handshakesInAll = 4;
  return limits;
}();
using SmallHouseTest = ServerFixture<kSmallHouse>;

// Ann and Bob play, Cy looks on, and a crowd from many addresses fills the rest of the house, some time ago.
TEST_F(SmallHouseTest, AFullHouseMakesRoomForANewPlayerAndARejoinButNotByEndingAGamesMember) {
  for (const bool shakesHands : {true, false}) {
    SCOPED_TRACE(shakesHands ? "a crowd that has shaken hands" : "a crowd that never shakes hands");
    Player ann = arrive("Ann"), cy = arrive("Cy");
    // Optional, so that `reset()` can drop his connection in the middle of the test while the
    // variable remains for the new one.
    std::optional<Player> bob = arrive("Bob");
    const std::string game = startGame(ann, *bob);
    join(cy, game);
    std::vector<Player> crowd;
    const auto fill = [&](std::size_t count) {
      for (std::size_t i = 0; i < count; ++i) {
        crowd.push_back(shakesHands ? arriveFrom(lan.addHost(), fmt::format("Idle{}", crowd.size()))
                                    : knockFrom(lan.addHost()));
        // Three polls between one arrival and the next, so that the members of the crowd have been
        // there for different lengths of time.
        loop.advance(3 * kPollPeriod);
      }
      hear(ann);
    };
    // Ann, Cy and Bob with nine more make twelve, a full house. Dee's knock is one too many, so
    // somebody has to be ended for her.
    fill(9);
    hear(bob.value());
    hear(cy);

    Player dee = knock();
    EXPECT_THAT(ask(dee, handshook("Dee")).names, ElementsAre("_handshake", "_client_confirmed"));
    EXPECT_THAT(ask(dee, {{"_create_game", 1}}).names, ElementsAre("_players_info", "_game_create"));

    // Bob's connection drops, and the crowd takes the room that it leaves.
    const std::string bobsId = bob->id;
    bob.reset();
    hear(ann);
    fill(1);
    bob = knock();
    ask(*bob, handshook("Bob"));
    EXPECT_THAT(rejoin(*bob, game, bobsId).text, HasSubstr(R"({"_game_data":1000,)"));
    // Ann plays, Cy looks on and Dee has a game that is still open: being in a game in any of
    // these ways is enough not to be ended for a newcomer.
    for (Player* member : {&ann, &cy, &dee}) EXPECT_FALSE(member->peer.isClosed());
    EXPECT_LE(server.getClientCount(), kSmallHouse.connectionsInAll);
    // Clears the house for the second round: the crowd leaves, the game is cancelled, and the wait
    // lets handshakes that are still open run out.
    crowd.clear();
    ask(ann, {{"_game_cancel", game}});
    loop.advance(Client::kHandshakeLimit);
  }
}

TEST_F(SmallHouseTest, AFullHouseEndsAStalledHandshakeBeforeAnIdlePlayer) {
  Player ann = arrive("Ann");
  std::vector<Player> crowd;
  for (int i = 0; i < 10; ++i) {
    crowd.push_back(arriveFrom(lan.addHost(), fmt::format("Idle{}", i)));
    loop.advance(3 * kPollPeriod);
  }
  // Ann and ten idle players make eleven, and this one fills the house. It is the newest of them,
  // so if it is ended, that is for its missing handshake and not for its age.
  Player stalled = knockFrom(lan.addHost());
  hear(ann);

  Player dee = knock();
  EXPECT_THAT(ask(dee, handshook("Dee")).names, ElementsAre("_handshake", "_client_confirmed"));
  EXPECT_TRUE(stalled.peer.isClosed());
  EXPECT_FALSE(ann.peer.isClosed());
  EXPECT_EQ(std::ranges::count_if(crowd, [](Player& idle) { return idle.peer.isClosed(); }), 0);
}

TEST_F(SmallRoomTest, UnfinishedLinesFromManyAddressesStayWithinTheServersLineRoom) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  startGame(ann, bob);
  std::vector<Player> holders;
  std::size_t mostHeld = 0;
  for (int i = 0; i < 20; ++i) {
    holders.push_back(arriveFrom(lan.addHost(), fmt::format("Holder{}", i)));
    loop.advance(kPollPeriod);
    // An unfinished line close to the longest request, each from a host of its own: no address
    // uses much of its own room, and the room for the whole server has to hold them back.
    holders.back().peer.write(R"({"_game_msg":")" + std::string(Client::kMaxRequestLineBytes - 20, 'a'));
    loop.advance(kPollPeriod);
    mostHeld = std::max(mostHeld, server.getHeldLineBytes());
  }
  EXPECT_LE(mostHeld, kSmallRooms.lineRoomInAll);
  EXPECT_EQ(ask(ann, {{"_game_msg", "hi"}}).messages.at(0)["_game_msg"], "hi");
  EXPECT_EQ(hear(bob).messages.at(0)["_game_msg"], "hi");
}

TEST_F(SmallRoomTest, AFullSendRoomIsPaidByThoseWhoReadNothingAndASeatedPlayerLast) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  const std::string game = startGame(ann, bob);
  std::vector<Player> watchers;
  for (int i = 0; i < 3; ++i) watchers.push_back(arriveFrom(lan.addHost(), fmt::format("Watcher{}", i)));
  for (Player& watcher : watchers) join(watcher, game);
  std::vector<Player> chatters;
  for (int i = 0; i < 4; ++i) chatters.push_back(arriveFrom(lan.addHost(), fmt::format("Chatter{}", i)));
  std::vector<Player> mutes;
  const std::string gameChat = dumpJson({{"_game_msg", std::string(2000, 'w')}});
  const std::string lobbyChat = dumpJson({{"_global_msg", std::string(2000, 'l')}});
  std::size_t mostQueued = 0;
  // Ann reads nothing from the start, and has read nothing for longest: still, the strangers who never read
  // pay first, once their lobby chat fills the room.
  for (Millis waited{0}; waited < 60s; waited += kPollPeriod) {
    // For the first 20 seconds the watchers' chat piles up for Ann alone. Then the mutes come and
    // the chatters begin, and the lobby chat that nobody reads fills the room.
    if (waited == 20s) {
      for (int i = 0; i < 20; ++i) mutes.push_back(arriveFrom(lan.addHost(), fmt::format("Mute{}", i)));
    }
    for (Player& watcher : watchers) {
      watcher.peer.say(gameChat);
      drain(watcher);
    }
    for (Player& chatter : chatters) {
      if (waited >= 20s) chatter.peer.say(lobbyChat);
      drain(chatter);
    }
    loop.advance(kPollPeriod);
    drain(bob);
    mostQueued = std::max(mostQueued, server.getQueuedBytes());
  }
  EXPECT_LE(mostQueued, kSmallRooms.sendRoomInAll);
  // At least one mute must have been closed. Otherwise the room was never short, and Ann's staying
  // would prove nothing.
  EXPECT_GT(std::ranges::count_if(mutes, [](Player& mute) { return mute.peer.isClosed(); }), 0);
  EXPECT_FALSE(ann.peer.isClosed());
  EXPECT_FALSE(bob.peer.isClosed());
}

/// Strangers who never read, each with a chat line half written, then ask for long game lists.
TEST_F(SmallRoomTest, AFullRoomIsNotTakenFromChatThatHasBegunToLeave) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  startGame(ann, bob);
  std::vector<Player> creators;
  for (int i = 0; i < 20; ++i) {
    creators.push_back(arrive(fmt::format("Creator{}", i), {{"padding", std::string(1800, 'x')}}));
    create(creators.back());
  }
  std::vector<Player> chatters;
  for (int i = 0; i < 6; ++i) chatters.push_back(arriveFrom(lan.addHost(), fmt::format("Chatter{}", i)));
  std::string asking;
  // At one line a poll, 150 pings hold the list requests back for 15 seconds. In that time the
  // lobby chat fills the strangers' connections, so that a chat line is partly sent when the lists
  // come and ask for room.
  for (int i = 0; i < 150; ++i) asking += std::string(R"({"_ping":1})") + "\r\n";
  for (int i = 0; i < 40; ++i) asking += std::string(R"({"_get_games":{}})") + "\r\n";
  std::vector<Player> strangers;
  for (int i = 0; i < 12; ++i) {
    strangers.push_back(arriveFrom(lan.addHost(), fmt::format("Stranger{}", i)));
    strangers.back().peer.write(asking);
  }
  const std::string lobbyChat = dumpJson({{"_global_msg", std::string(2000, 'l')}});
  for (Millis waited{0}; waited < 40s; waited += kPollPeriod) {
    for (Player& chatter : chatters) {
      chatter.peer.say(lobbyChat);
      drain(chatter);
    }
    loop.advance(kPollPeriod);
    drain(ann);
    drain(bob);
    for (Player& creator : creators) drain(creator);
  }
  EXPECT_FALSE(ann.peer.isClosed());
  EXPECT_FALSE(bob.peer.isClosed());
}

TEST_F(SmallRoomTest, QueuesFromManyAddressesStayWithinTheServersSendRoom) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  startGame(ann, bob);
  // Open games whose long lists are asked for over and over by strangers who never read.
  std::vector<Player> creators;
  for (int i = 0; i < 20; ++i) {
    creators.push_back(arrive(fmt::format("Creator{}", i), {{"padding", std::string(1800, 'x')}}));
    create(creators.back());
  }
  std::string asking;
  // Each stranger asks for twelve long lists and reads none of them. With twenty addresses, no one
  // address has to pass its own room for the total to be tested.
  for (int i = 0; i < 12; ++i) asking += std::string(R"({"_get_games":{}})") + "\r\n";
  std::vector<Player> strangers;
  for (int i = 0; i < 20; ++i) {
    strangers.push_back(arriveFrom(lan.addHost(), fmt::format("Stranger{}", i)));
    strangers.back().peer.write(asking);
  }
  EXPECT_LE(mostQueuedWhileReading(ann, bob, 10s), kSmallRooms.sendRoomInAll);
  EXPECT_EQ(ask(ann, {{"_game_msg", "hi"}}).messages.at(0)["_game_msg"], "hi");
  EXPECT_EQ(hear(bob).messages.at(0)["_game_msg"], "hi");
}

/// The longest requests that a client of this build can send: a trade's turn data for a board with every cell
/// built, laden and numbered at length, and a chat line of control characters, which escaping makes longest.
std::vector<std::string> longestRequests() {
  // The longest an int gets in decimal: -2147483648 takes eleven characters. The numbers set below
  // use it to make the record as long as it can be, whether or not such a board could come up in
  // play.
  constexpr int kLongest = std::numeric_limits<int>::min();
  rules::PlayerData board;
  for (const rules::Kind kind : rules::kFacilityKinds) {
    for (int& supply : board.supply[kind]) supply = kLongest;
    for (rules::FacilitySlot& cell : board.facilities(kind)) {
      cell = {.id = kLongest,
              .workers = kLongest,
              .target = rules::Seat{8},
              .home = rules::Seat{8},
              .expectedValue = kLongest};
      cell.cargo.fill(rules::GP::FG5);
    }
  }
  for (auto* table : {&board.stock.values, &board.production.values, &board.bonusSingular.values})
    table->fill(kLongest);
  for (auto* table : {&board.storage.values, &board.bonusMulti.values}) table->fill(kLongest);
  board.idle.values.fill(kLongest);
  board.idleCap = board.shipTravelCostBonus = board.shipTradeBonus = board.incomingShipTradeBonus =
      board.shipSingleProductTradeBonus = board.payout = kLongest;
  // The board goes through the encoder that the rules use, so a field added to the record makes
  // this request longer too, if it is also filled above. In the chat line each byte 1 takes six on
  // the wire.
  return {dumpJson(rules::encodeTurnData(rules::BuildRecord{rules::Seat{8}, board})),
          dumpJson({{"_game_msg", std::string(kMaxChatBytes, '\x01')}, {"locIndex", 8}, {"handle", "x"}})};
}

TEST_F(ServerTest, AfterTheHandshakeALineIsNoLongerThanTheLongestRequestAllows) {
  // The limit must leave more than twice the room that the longest request needs.
  for (const std::string& request : longestRequests())
    EXPECT_LT(2 * request.size(), Client::kMaxRequestLineBytes);
  struct Case {
    std::size_t bytes;
    bool kept;
  };
  for (const Case test :
       {Case{Client::kMaxRequestLineBytes, true}, Case{Client::kMaxRequestLineBytes + 1, false}}) {
    SCOPED_TRACE(test.bytes);
    Player sender = arrive("Sender");
    const std::string start = R"({"_global_msg":")";
    // The two bytes taken off are the closing quote and brace, so the line is exactly `test.bytes`
    // long: the limit itself is kept, and one byte more ends the connection.
    sender.peer.say(start + std::string(test.bytes - start.size() - 2, 'a') + R"("})");
    hear(sender);
    EXPECT_EQ(sender.peer.isClosed(), !test.kept);
  }
}

TEST_F(ServerTest, AConnectionSendingLongLinesIsReadOnlyItsShare) {
  Player sender = arrive("Sender"), listener = arrive("Listener");
  const std::string padding(Client::kMaxRequestLineBytes - 100, 'p');
  for (int i = 0; i < 3; ++i) sender.peer.say(dumpJson({{"_ping", 1}, {"padding", padding}}));
  sender.peer.say(R"({"_global_msg":"after"})");
  // Three longest lines are nearly three seconds' share; a second's worth is read at once.
  loop.advance(1500ms);
  // A second's share is in hand, so the three long lines are through after almost two seconds
  // more. The short line behind them cannot be heard at 1.5 seconds and must be there at 3.
  EXPECT_EQ(countHeard(listener, "after"), 0U);
  loop.advance(1500ms);
  EXPECT_EQ(countHeard(listener, "after"), 1U);
}

// The promises of pace and of who pays for room, each held with its numbers written out.

TEST(RawPeerTest, AskingWhetherItIsClosedReadsNothing) {
  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};
  lan::Host& host = lan.addHost();
  const auto door = host.listen({host.getIP(), 7000}).socket;
  lan::RawPeer peer(host, door->ownEnd());
  std::unique_ptr<Stream> server = door->accept();
  const std::string line = std::string(1000, 'x') + "\r\n";
  // Writes until a line no longer fits whole, after which the connection is full.
  while (server->write(line).bytes == line.size()) {
  }
  EXPECT_FALSE(peer.isClosed());
  // If asking had read anything, there would be room again and this write would take some bytes.
  // Tests with peers that never read ask `isClosed()` in each poll, and they would quietly unstall
  // those peers.
  EXPECT_EQ(server->write(line).bytes, 0U) << "the peer has read nothing, so nothing more fits";
  server.reset();
  EXPECT_TRUE(peer.isClosed());
  EXPECT_EQ(peer.nextLine(), line.substr(0, 1000)) << "its last lines still wait";
}

TEST_F(ServerTest, ChatInTheLobbyAndInAGameGoesOnAtAPersonsPace) {
  // A line a poll for 10 s: 6 at once, then one in each 300 ms.
  for (const char* kind : {"_global_msg", "_game_msg"}) {
    SCOPED_TRACE(kind);
    Player talker = arrive("Talker"), listener = arrive("Listener");
    // The same pace is checked twice. For the game chat the talker creates a game and the listener
    // joins it; for the lobby both stay outside.
    if (kind == std::string_view("_game_msg")) join(listener, create(talker));
    drain(listener);
    std::size_t relayed = 0;
    for (int poll = 0; poll < 120; ++poll) {
      if (poll < 100) talker.peer.say(dumpJson({{kind, "chatter"}}));
      loop.advance(kPollPeriod);
      drain(talker);
      relayed += countHeard(listener, "chatter");
    }
    // The talker speaks for 100 polls, 10 seconds: 6 lines at once and 33 more at one in 300 ms
    // make 39, with one to either side for how the polls fall. The last 20 polls only listen.
    EXPECT_GE(relayed, 38U);
    EXPECT_LE(relayed, 40U);
  }
}

constexpr ServerLimits kHalfMegabyteToSend{.connectionsPerAddress = 64,
                                           .connectionsInAll = 200,
                                           .lineRoomPerAddress = 16 * kMaxLineBytes,
                                           .lineRoomInAll = 64 * kMaxLineBytes,
                                           .sendRoomPerAddress = 16 * kMaxLineBytes,
                                           .sendRoomInAll = 512 * kKiB,
                                           .openGamesPerAddress = 20};

/// Twenty open games, whose list is long, and Ann and Bob seated in a running one. Strangers, each from an
/// address of its own, wait in the open games, where no lobby chat reaches them; only the lobby's listeners
/// hear the lobby.
struct SendRoomTest : ServerFixture<kHalfMegabyteToSend> {
  // The members declared below are initialised before this body runs, so Ann and Bob have already
  // arrived. They sit down first and their game is a running one; the twenty that follow stay
  // open.
  SendRoomTest() {
    startGame(ann, bob);
    for (int i = 0; i < 20; ++i) {
      creators.push_back(arrive(fmt::format("Creator{}", i), {{"padding", std::string(1800, 'x')}}));
      openGames.push_back(create(creators.back()));
    }
    Player probe = arrive("Probe");
    // The length of one full list, measured and not assumed, because the tests reckon from it how
    // many lists fill a connection or the room. Probe leaves again when the constructor ends.
    listBytes = ask(probe, {{"_get_games", Json::object()}}).text.size();
  }

  /// Never reads; its first lists fill what its socket holds, and the rest wait at the server.
  Player stranger(const std::string& handle, int lists) {
    Player player = arriveFrom(lan.addHost(), handle);
    // In an open game it is out of the lobby, so the lists that it asks for are what fills its
    // queue and no chat is mixed in.
    player.peer.say(dumpJson({{"_join_game", 1}, {"game_id", openGames.at(0)}}));
    askForLists(player, lists);
    return player;
  }

  void askForLists(Player& player, int lists) {
    for (int i = 0; i < lists; ++i) player.peer.say(R"({"_get_games":{}})");
  }

  /// Lists enough to fill a socket that reads nothing, and one more that waits.
  int listsToFill() const { return static_cast<int>(lan::Connection::kBufferBytes / listBytes) + 2; }

  /// Poll by poll, with the creators, Bob and the readers reading all that comes.
  void pass(Millis time, std::vector<Player*> readers = {}) {
    // Reads after each poll, so the creators and Bob do not stall. Ann is read for only if the
    // caller names her, which lets a test choose whether she is one of those that stand still.
    for (Millis waited{0}; waited < time; waited += kPollPeriod) {
      loop.advance(kPollPeriod);
      for (Player& creator : creators) drain(creator);
      drain(bob);
      for (Player* reader : readers) drain(*reader);
    }
  }

  Player ann = arrive("Ann"), bob = arrive("Bob");
  std::vector<Player> creators;
  std::vector<std::string> openGames;
  std::size_t listBytes = 0;
};

// Ann, seated, has read nothing for longest; then the asker; then a stranger; the lobby's listener reads
// nothing last, and holds chat that waits. The asker's lists fill the room: the listener's waiting chat goes
// first, then the stranger, never the asker, and Ann last.
TEST_F(SendRoomTest, AFullRoomTakesTheWaitingChatThenTheLongestStalledAndASeatedPlayerLast) {
  // Two seconds lie between one stall and the next, so the order by time without reading is clear:
  // Ann, the asker, the stranger, and then the listener.
  askForLists(ann, listsToFill());
  pass(2s);
  Player asker = stranger("Asker", listsToFill());
  pass(2s);
  Player other = stranger("Stranger", listsToFill());
  pass(2s);
  Player listener = arriveFrom(lan.addHost(), "Listener");
  std::vector<Player> chatters;
  for (int i = 0; i < 4; ++i) chatters.push_back(arriveFrom(lan.addHost(), fmt::format("Chatter{}", i)));
  std::vector<Player*> readers;
  for (Player& chatter : chatters) readers.push_back(&chatter);
  int said = 0;
  // The start of the last line passed on, 40 bytes. The key, the name and the four-digit number
  // end within the first 30, so this is enough to tell the line from the others.
  std::string lastRelayed;
  // They stop talking before the room fills, and the last of their lines waits for the listener.
  for (Millis talked{0}; talked < 33s; talked += kPollPeriod) {
    for (Player& chatter : chatters) {
      if (talked < 30s)
        chatter.peer.say(
            dumpJson({{"_global_msg", fmt::format("{:04} {}", said++, std::string(2000, 'c'))}}));
    }
    pass(kPollPeriod);
    while (const auto line = chatters[0].peer.nextLine()) lastRelayed = line->substr(0, 40);
    for (Player& chatter : chatters) drain(chatter);
  }
  ASSERT_FALSE(listener.peer.isClosed());
  ASSERT_FALSE(other.peer.isClosed());

  // Stops at the first connection that is closed, so the checks below show who was made to pay
  // first and not who went later.
  for (int poll = 0; poll < 50 && !other.peer.isClosed() && !asker.peer.isClosed() && !ann.peer.isClosed() &&
                     !listener.peer.isClosed();
       ++poll) {
    askForLists(asker, 1);
    pass(kPollPeriod, readers);
  }
  EXPECT_TRUE(other.peer.isClosed());
  EXPECT_FALSE(asker.peer.isClosed());
  EXPECT_FALSE(ann.peer.isClosed());
  EXPECT_FALSE(listener.peer.isClosed());
  std::size_t chatHeard = 0;
  bool lastHeard = false;
  for (Millis read{0}; read < 3s; read += kPollPeriod) {
    pass(kPollPeriod);
    while (const auto line = listener.peer.nextLine()) {
      chatHeard += line->starts_with(R"({"_global_msg")") ? 1 : 0;
      // The listener still gets the chat that its socket had taken, more than a hundred lines. The
      // last line relayed was waiting in the server's queue and must be missing.
      lastHeard = lastHeard || line->starts_with(lastRelayed);
    }
  }
  EXPECT_GT(chatHeard, 100U);
  EXPECT_FALSE(lastHeard) << "the chat that waited went first";
}

// A queue that has not moved for a second is made to pay; one that has stood still for less is not, and the
// asker, with no one else to pay, goes without.
TEST_F(SendRoomTest, OnlyAQueueThatHasNotMovedForASecondPays) {
  struct Case {
    Millis stalledFor;
    bool strangerPays;
  };
  for (const Case test : {Case{200ms, false}, Case{2s, true}}) {
    SCOPED_TRACE(test.stalledFor.count());
    // Those of the case before have gone.
    pass(1s, {&ann});
    Player asker = arriveFrom(lan.addHost(), "Asker");
    asker.peer.say(dumpJson({{"_join_game", 1}, {"game_id", openGames.at(1)}}));
    pass(1s, {&ann});
    // The asker fills the room to within two lists. Each list, its own and the stranger's, is asked for once
    // the one before has been served, so that none is left waiting to be read.
    while (server.getQueuedBytes() + 2 * listBytes < kHalfMegabyteToSend.sendRoomInAll) {
      askForLists(asker, 1);
      pass(1s, {&ann});
    }
    // Kept to compare with: as long as the total stays at this figure, nothing of the stranger's
    // is waiting at the server.
    const std::size_t askersQueue = server.getQueuedBytes();
    Player other = stranger("Stranger", 0);
    // Asks for `listsToFill()` - 2 lists, as many as go whole into the socket: if three fit,
    // `listsToFill()` is 5 and i runs from 1 to 3.
    for (int i = 1; i < listsToFill() - 1; ++i) {
      askForLists(other, 1);
      pass(1s, {&ann});
    }
    ASSERT_EQ(server.getQueuedBytes(), askersQueue) << "its socket has taken all of its lists so far";
    // The next fills its socket in the poll that serves it, and what is left of it waits from then on.
    askForLists(other, 1);
    pass(kPollPeriod + test.stalledFor, {&ann});
    // Now a part of the stranger's last list waits at the server, and it has stood still for the
    // time that the case sets.
    ASSERT_GT(server.getQueuedBytes(), askersQueue);
    for (int poll = 0; poll < 10 && !other.peer.isClosed() && !asker.peer.isClosed(); ++poll) {
      askForLists(asker, 1);
      pass(kPollPeriod, {&ann});
    }
    // In either case exactly one of the two is closed: the stranger after 2 seconds of standing
    // still, the asker if it was only 200 ms.
    EXPECT_EQ(other.peer.isClosed(), test.strangerPays);
    EXPECT_EQ(asker.peer.isClosed(), !test.strangerPays);
    EXPECT_FALSE(ann.peer.isClosed());
  }
}

// Ann, seated, began a long line first; then the asker, with a short beginning; then two strangers. When the
// asker's line grows past the room, the stranger whose line began first pays: not the asker, not the newer
// stranger, and Ann last.
TEST_F(SmallRoomTest, AFullLineRoomIsPaidByTheOldestUnfinishedLineAndASeatedPlayersLast) {
  Player ann = arrive("Ann"), bob = arrive("Bob");
  startGame(ann, bob);
  const std::string begun = R"({"_game_msg":")";
  const std::string longPart(60 * kKiB, 'a');
  ann.peer.write(begun + longPart);
  loop.advance(1s);
  Player asker = arriveFrom(lan.addHost(), "Asker");
  loop.advance(kPollPeriod);
  // A short beginning makes the asker's line older than both strangers' lines while it takes
  // hardly any room. It becomes long only with the write further down.
  asker.peer.write(begun);
  loop.advance(1s);
  std::vector<Player> strangers;
  for (int i = 0; i < 2; ++i) {
    strangers.push_back(arriveFrom(lan.addHost(), fmt::format("Stranger{}", i)));
    loop.advance(kPollPeriod);
    strangers.back().peer.write(begun + longPart);
    loop.advance(1s);
  }
  drain(bob);
  // Up to here the room was enough for everyone, so what is closed below is closed because the
  // asker's line grew.
  ASSERT_FALSE(strangers[0].peer.isClosed());

  asker.peer.write(longPart);
  loop.advance(1s);
  EXPECT_TRUE(strangers[0].peer.isClosed());
  EXPECT_FALSE(strangers[1].peer.isClosed());
  EXPECT_FALSE(asker.peer.isClosed());
  EXPECT_FALSE(ann.peer.isClosed());
  // One stranger's line was enough to pay: the room is kept again without ending anyone else.
  EXPECT_LE(server.getHeldLineBytes(), kSmallRooms.lineRoomInAll);
}

}  // namespace
}  // namespace velmora::gs
