// The client against a server played by hand.
#include <gmock/gmock.h>

#include "base/json.h"
#include "event_log.h"
#include "gs/client/server_link.h"
#include "gs/client/varkon_gs_client.h"
#include "lan/lan.h"
#include "lan/raw_peer.h"
#include "rules/codec/messages_json.h"

namespace velmora::gs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The state of a game at turn 40 whose seats are those given.
std::string stateLine(std::initializer_list<int> seats) {
  static const rules::RulesData kRules = rules::consts_nevix();
  rules::GameState state{.start = {.turn = 40, .fptLoc = rules::Seat(*seats.begin())}};
  for (const int seat : seats) {
    state.players[rules::Seat(seat)] = startRecord(kRules, seats.size(), rules::Seat(seat));
  }
  return dumpJson(rules::encodeGameData(state));
}

// Runs the client on one host of a virtual network while the test speaks for the server on the
// other. Usually a test calls connect(), then confirm() for the handshake, then tell() to send a
// line and collect the client's replies. Time passes only when the loop is advanced, so the
// helpers do that themselves.
struct ClientTest : testing::Test {
  void connect(bool ping = false) {
    client.connect(
        {listener->ownEnd(), "Ann", {.email = "a@example.org", .clientBuildNum = 35}, "key", ping});
  }

  // Throws when no connection has arrived, since the callers would otherwise go on to use an empty
  // server. A peer from an earlier connection is replaced.
  void accept() {
    loop.advance(1500ms);
    auto socket = listener->accept();
    if (!socket) throw std::runtime_error("the client did not connect");
    server.emplace(std::move(socket));
  }

  // The client sends one line per poll, so time has to pass before all that it has queued can be
  // read here.
  std::vector<std::string> requests() {
    loop.advance(1s);
    std::vector<std::string> lines;
    while (auto line = server->nextLine()) lines.push_back(*line);
    return lines;
  }

  std::vector<std::string> tell(std::string_view line) {
    server->say(line);
    return requests();
  }

  /// Returns what the client sends once it is confirmed.
  std::vector<std::string> confirm(const std::string& id) {
    // The handshake reply is checked and dropped here; requests that were waiting for the
    // confirmation come back from the second tell().
    accept();
    EXPECT_THAT(tell(R"({"_handshake":1})"), ElementsAre(HasSubstr("_handshook")));
    return tell(dumpJson({{"_client_confirmed", 1}, {"id", id}}));
  }

  // The join is queued before the connection is confirmed and goes out with the confirmation.
  // Afterwards the client is in game g under the id "first", and the log is emptied so that a test
  // sees just the events it causes.
  void enterGame() {
    connect();
    client.joinGame({.gameId = "g"});
    confirm("first");
    tell(R"({"_game_join":1,"player":"Ann","game_id":"g"})");
    log.take();
  }

  // The second in between lets the client notice the loss before it is told to rejoin. The new
  // connection is still unanswered on return: the caller goes on with confirm() and a new id.
  void cutAndRejoin() {
    device.cutConnections();
    loop.advance(1s);
    client.rejoinGame();
  }

  // The order of these members matters, as they are destroyed in reverse: the log goes before the
  // client whose events it follows, and the client before the network and the loop it runs on.
  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};
  lan::Host& device = lan.addHost();
  lan::Host& remote = lan.addHost();
  std::unique_ptr<Listener> listener = remote.listen({remote.getIP(), gameServerRemotePort}).socket;
  std::optional<lan::RawPeer> server;
  VarkonGSClient client{{loop, device}};
  EventLog log{client.events};
};

TEST_F(ClientTest, RequestsWaitForTheConfirmationAndPingsFollowIt) {
  // Without a connection a request is refused; after connect() it is accepted and held back until
  // the confirmation.
  EXPECT_FALSE(client.getGames({}));
  connect(true);
  client.joinGame({.gameId = "g"});
  EXPECT_TRUE(client.setAILocation(rules::Seat{4}));
  accept();
  EXPECT_THAT(
      tell(R"({"_handshake":1})"),
      ElementsAre(R"({"_handshook":1,"key":"key","handle":"Ann","data":{"email":"a@example.org","xp":0,)"
                  R"("win":0,"play":0,"rank":0,"gameName":"nevix","deviceId":"","deviceModel":"",)"
                  R"("clientBuildNum":35,"targetAppStore":"","metaDataVersion":0,"device":"unknown"}})"));
  EXPECT_THAT(tell(R"({"_client_confirmed":1,"id":"c"})"),
              ElementsAre(R"({"_join_game":1,"game_id":"g"})", R"({"_set_game_player_loc":4,"type":2})"));
  EXPECT_EQ(client.getClientID(), "c");
  loop.advance(1s);
  // Pings start after the confirmation: its first second brought none, and the next two bring
  // exactly one. The virtual clock makes the time stamp repeatable.
  EXPECT_THAT(requests(), ElementsAre(R"({"_ping":1,"ts":1767268805})"));
}

TEST_F(ClientTest, MovesOneLineEachWayPerPoll) {
  enterGame();
  // Neither a line that is not JSON nor an unknown message ends the connection; each is reported
  // as ClientData, one per poll, while the two queued messages leave at the same pace.
  server->write("junk\r\n{\"_other\":1}\r\n");
  client.sendGameMsg("one");
  client.sendGameMsg("two");
  for (int poll = 0; poll < 2; ++poll) {
    loop.advance(kPollPeriod);
    EXPECT_THAT(log.take(), ElementsAre("ClientData"));
    EXPECT_TRUE(server->nextLine());
    EXPECT_FALSE(server->nextLine());
  }
}

TEST_F(ClientTest, AConnectThatComesToNothingIsAnnouncedOnce) {
  remote.setSilent(true);
  connect();
  // Stops one poll short of the limit, so the next poll must be the one that reports the failure.
  loop.advance(ServerLink::kConnectLimit - kPollPeriod);
  EXPECT_THAT(log.take(), IsEmpty());
  loop.advance(kPollPeriod);
  EXPECT_THAT(log.take(), ElementsAre("ClientError"));

  remote.setSilent(false);
  connect();
  loop.advance(1min);
  EXPECT_THAT(log.take(), ElementsAre("ClientTimeout", "ClientClose")) << "accepted, but never greeted";
}

TEST_F(ClientTest, RulesDataAreNoConfirmationUnlessTheyShowThatTheBuildIsTooOld) {
  // Both passes receive the same rules data, and the listener's call to stayUnconfirmed() makes
  // the difference: with it the client stays connected without a confirmation, without it the wait
  // runs into the timeout.
  for (const bool tooOld : {false, true}) {
    int pushes = 0;
    const Subscription onPush = client.events.ClientGameMetaDataUpdate.on([&](const Json&) {
      ++pushes;
      if (tooOld) client.stayUnconfirmed();
    });
    connect();
    accept();
    tell(R"({"_handshake":1})");
    tell(R"({"_game_meta_data_update":{"clientMinBuild":99}})");
    EXPECT_EQ(pushes, 1);
    loop.advance(1min);
    if (tooOld) {
      EXPECT_THAT(log.take(), IsEmpty()) << "the update prompt is the answer";
      EXPECT_TRUE(client.isConnected());
    } else {
      EXPECT_THAT(log.take(), ElementsAre("ClientTimeout", "ClientClose")) << "a host that never confirms";
    }
    client.disconnect();
    log.take();
  }
}

TEST_F(ClientTest, ALostConnectionIsAnnouncedOnce) {
  // The actions look up server when they run, because enterGame() puts a new peer there for each
  // loss. The second one sends twice the permitted line length with no line end, which must fail
  // the connection instead of being buffered on.
  const std::vector<std::pair<Callback, std::string>> losses{
      {[&] { server.reset(); }, "ClientError"},
      {[&] { server->write(std::string(2 * kMaxLineBytes, 'a')); }, "ClientError"},
      {[&] { remote.setSilent(true); }, "ClientTimeout"},
  };
  const Timer pump = loop.every(kPollPeriod, [&] {
    // The check is needed because the first loss empties server while this timer keeps running.
    if (server) server->write("");
  });
  for (const auto& [lose, event] : losses) {
    enterGame();
    lose();
    loop.advance(1min);
    EXPECT_THAT(log.take(), ElementsAre(event, "ClientClose"));
    EXPECT_FALSE(client.isConnected());
  }
}

TEST_F(ClientTest, DisconnectWritesWhatIsQueuedAndLeavesNothingForTheNextConnection) {
  enterGame();
  client.sendGameMsg("bye");
  client.cancelGame();
  client.disconnect();
  // A second disconnect must be harmless: the log below holds a single ClientClose. Both queued
  // lines still go out, in order, although no poll came between queueing and closing.
  client.disconnect();
  EXPECT_THAT(requests(), ElementsAre(R"({"_game_msg":"bye"})", R"({"_game_cancel":"g"})"));
  EXPECT_THAT(log.take(), ElementsAre("ClientClose"));

  enterGame();
  device.cutConnections();
  loop.advance(1s);
  // The message is accepted although the connection is already cut. The disconnect then has to
  // drop it together with the game, so the next connection starts with no request at all.
  EXPECT_TRUE(client.sendGameMsg("anyone?"));
  client.disconnect();
  connect();
  EXPECT_THAT(confirm("next"), IsEmpty());
}

TEST_F(ClientTest, AGameLeftOnPurposeIsNotRejoined) {
  for (const auto leave : {&VarkonGSClient::leaveGame, &VarkonGSClient::cancelGame}) {
    enterGame();
    (client.*leave)();
    // Rejoining still opens a connection, which confirm() relies on, but no game request may
    // follow on it.
    cutAndRejoin();
    EXPECT_THAT(confirm("second"), IsEmpty());
  }
}

TEST_F(ClientTest, RejoinsUnderEveryIdThatTheServerMayKnow) {
  constexpr const char* kFirst = R"({"_game_reconnect":"g","old_client_id":"first"})";
  constexpr const char* kSecond = R"({"_game_reconnect":"g","old_client_id":"second"})";
  enterGame();
  cutAndRejoin();
  // A turn is refused while the rejoin is pending, not queued: the confirmation below releases
  // nothing but the reconnect request.
  EXPECT_FALSE(client.submitTurnData(rules::Bid{}));
  EXPECT_THAT(confirm("second"), ElementsAre(kFirst));
  cutAndRejoin();
  // The rejoin as "second" was never answered, so the server may know the player by either id, and
  // both are sent, oldest first. The players' info then settles the matter, and the next rejoin
  // names just "third".
  EXPECT_THAT(confirm("third"), ElementsAre(kFirst, kSecond));
  tell(R"({"_players_info":1,"info":[]})");
  EXPECT_EQ(client.getGameId(), "g");
  cutAndRejoin();
  EXPECT_THAT(confirm("fourth"), ElementsAre(HasSubstr("third")));
}

TEST_F(ClientTest, AJoinOrRejoinThatGetsNoAnswerEndsTheGame) {
  connect();
  client.joinGame({.gameId = "g"});
  confirm("first");
  cutAndRejoin();
  // The first join was never answered, so there is no game to reconnect to yet and the join itself
  // is repeated. A minute without a reply then ends the game, as it does for an unanswered
  // reconnect below.
  EXPECT_THAT(confirm("second"), ElementsAre(HasSubstr("_join_game")));
  log.take();
  loop.advance(1min);
  EXPECT_THAT(log.take(), ElementsAre("GameGone"));

  enterGame();
  cutAndRejoin();
  confirm("second");
  log.take();
  loop.advance(1min);
  EXPECT_THAT(log.take(), ElementsAre("GameGone"));
}

TEST_F(ClientTest, TakesAGameStateOnlyOnceAsTheAnswerToARejoinIntoTheSameGame) {
  constexpr const char* kSeatsOneAndTwo =
      R"({"_players_info":1,"info":[{"handle":"Ann","locIndex":1},{"handle":"Bob","locIndex":2}],"ap":[1,2]})";
  int states = 0;
  const Subscription onData = client.events.GameData.on(
      [&](const rules::GameData& data) { states += std::holds_alternative<rules::GameState>(data) ? 1 : 0; });
  enterGame();
  tell(kSeatsOneAndTwo);
  tell(stateLine({1, 2}));
  EXPECT_EQ(states, 0) << "no rejoin was asked for";

  cutAndRejoin();
  confirm("second");
  tell(kSeatsOneAndTwo);
  // The seats must match exactly: {3, 5, 7} shares none, {1, 3} has the right number but one wrong
  // seat, and {1, 2, 3} has one too many. A rejected state does not use up the rejoin, so {1, 2}
  // is still taken afterwards, but only the first time.
  for (const auto seats : {std::initializer_list<int>{3, 5, 7}, {1, 3}, {1, 2, 3}}) tell(stateLine(seats));
  EXPECT_EQ(states, 0) << "another game's seats";
  tell(stateLine({1, 2}));
  tell(stateLine({1, 2}));
  EXPECT_EQ(states, 1);
  EXPECT_THAT(log.take(), ElementsAre("ClientError", "ClientClose", "ClientConnect", "GameStart"));
}

TEST_F(ClientTest, AnOnlookerWhoTakesASeatIsBroughtUpToDateOnce) {
  int states = 0;
  const Subscription onData = client.events.GameData.on(
      [&](const rules::GameData& data) { states += std::holds_alternative<rules::GameState>(data) ? 1 : 0; });
  enterGame();
  tell(
      R"({"_players_info":1,"info":[{"handle":"Bob","locIndex":1},{"handle":"Cy","locIndex":2}],"ap":[1,2]})");
  tell(stateLine({1, 2}));
  EXPECT_EQ(states, 0) << "no seat was asked for";

  // Asking for a seat is what entitles the onlooker to a state. It takes effect once the server's
  // info lists Ann in seat 2, and the repeated state is ignored as after a rejoin.
  client.setPlayerLocation(rules::Seat{2});
  EXPECT_THAT(requests(), ElementsAre(R"({"_set_game_player_loc":2,"type":1})"));
  tell(R"({"_players_info":1,"info":[{"handle":"Bob","locIndex":1},{"handle":"Ann","locIndex":2}],)"
       R"("ap":[1,2],"you":2})");
  tell(stateLine({1, 2}));
  tell(stateLine({1, 2}));
  EXPECT_EQ(states, 1);
  EXPECT_EQ(client.getPlayerNum(), 2);
  EXPECT_THAT(log.take(), ElementsAre("GameStart"));
}

TEST_F(ClientTest, ACancelsListenersStillSeeTheGameAndMayDisconnect) {
  enterGame();
  std::optional<std::string> seen;
  // The listener runs while the game id is still set and disconnects from within the event. The
  // client has to survive that and forget the game once the event is over.
  const Subscription onCancel = client.events.GameCancel.on([&](const msg::GameCancel&) {
    seen = client.getGameId();
    client.disconnect();
  });
  tell(R"({"_game_cancel":1})");
  EXPECT_EQ(seen, "g");
  EXPECT_EQ(client.getGameId(), std::nullopt);
}

}  // namespace
}  // namespace velmora::gs
