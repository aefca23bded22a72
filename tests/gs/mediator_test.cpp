// The connection modes, discovery, and how a hosted game ends.
#include <gmock/gmock.h>

#include "base/json.h"
#include "device.h"
#include "gs/server/varkon_gs.h"
#include "lan/lan.h"
#include "lan/raw_peer.h"

namespace velmora::gs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two devices on separate hosts of a simulated network, under a virtual clock, so waits of a
// minute take no real time and exact times can be expected. The results list collects what Ann's
// mediator reports; client events are read from each device's log.
struct MediatorTest : testing::Test {
  // Plays until Bob's bot sees turn 2, then removes both bots so that the game stands still while
  // the connections remain. Bob's log is emptied, so a test sees just what happens afterwards;
  // Ann's is not.
  void startLocalGame() {
    ann.play(hosting(2), 1);
    bob.play(joining(), 2);
    ASSERT_TRUE(loop.runUntil([&] { return bob.bot->turn() == 2; }, 1min));
    ann.bot.reset();
    bob.bot.reset();
    bob.log.take();
  }

  /// Accepts Ann's connection at the door and answers her handshake with rules data that ask for a newer
  /// build, in place of a confirmation. Null when she does not come.
  std::unique_ptr<lan::RawPeer> pushNewerRulesData(Listener& door) {
    std::unique_ptr<Stream> accepted;
    // The accept sits inside the condition, because it gives null until a connection has arrived;
    // the loop has to run between attempts.
    if (!loop.runUntil([&] { return (accepted = door.accept()) != nullptr; }, 5s)) return nullptr;
    auto server = std::make_unique<lan::RawPeer>(std::move(accepted));
    // The greeting is never followed by "_client_confirmed", so the client's handshake stays open.
    server->say(R"({"_handshake":1})");
    server->say(R"({"_game_meta_data_update":{"version":99,"clientMinBuild":99}})");
    // The loop has not run since the lines were written, so what they cause is still to come and
    // stays in the log for the caller.
    ann.log.take();
    return server;
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};
  lan::Host& annsHost = lan.addHost();
  lan::Host& bobsHost = lan.addHost();
  Device ann{loop, annsHost, "Ann"};
  Device bob{loop, bobsHost, "Bob"};
  std::vector<connectResults> results;
  Subscription listener =
      ann.mediator.SetListener([this](connectResults result, auto&) { results.push_back(result); });
};

TEST_F(MediatorTest, SinglePlayIsConfirmedAfterTwoPollsWithoutASocket) {
  ann.mediator.start(alone(2));
  bob.mediator.start(joining());
  // The confirmation must come at 200 ms exactly: nothing after 199, one result after one more.
  loop.advance(199ms);
  EXPECT_THAT(results, IsEmpty());
  loop.advance(1ms);
  EXPECT_THAT(results, ElementsAre(connectResults::ClientConnectOK));
  EXPECT_TRUE(ann.mediator.isConnected());
  // The mediator counts as connected although the client has no connection, since a lone game
  // needs none.
  EXPECT_FALSE(ann.client.isConnected());
  // Bob searches all this time and logs nothing, which shows that a lone game is not advertised.
  loop.advance(1min);
  EXPECT_THAT(bob.log.take(), IsEmpty());
}

TEST_F(MediatorTest, AStoppedStandAloneServerDeliversNothingIntoTheNextGame) {
  ann.play(alone(2), 1, {rules::Seat{2}});
  bool restarted = false;
  // Restarts from inside the event, while the first server may still have messages on their way to
  // this client.
  const Subscription onStart = ann.client.events.GameStart.on([&](const msg::GameStart&) {
    ann.mediator.start(alone(2));
    restarted = true;
  });
  // Game data reaching the client at any point, from the stopped server included, fails the test.
  const Subscription onData = ann.client.events.GameData.on([](const rules::GameData&) { ADD_FAILURE(); });
  loop.advance(1min);
  EXPECT_TRUE(restarted);
  ann.mediator.disconnect();
  // No timer may be left once the mediator has disconnected, not even one of the replaced server.
  EXPECT_EQ(loop.timeToNextTimer(), std::nullopt);
}

TEST_F(MediatorTest, ACreatorConnectsToItsOwnListenerThoughAnotherHostAdvertises) {
  ann.play(hosting(2), 1);
  bob.play(hosting(2), 1);
  loop.advance(5s);
  // The first player entry names the address the creator connected from; had the two crossed over,
  // it would be the other host's.
  EXPECT_EQ(ann.client.getPlayersInfo().info.at(0).host, annsHost.getIP());
  EXPECT_EQ(bob.client.getPlayersInfo().info.at(0).host, bobsHost.getIP());
}

TEST_F(MediatorTest, AListenerThatCannotBindIsAnErrorAndIsNotAdvertised) {
  // Holds the very address and port that Ann's server needs.
  auto squatter = annsHost.listen({annsHost.getIP(), gameServerLocalPort}).socket;
  ann.mediator.start(hosting(2));
  bob.mediator.start(joining());
  loop.advance(1min);
  // One error and no retry: the mediator gives up after a failed start, and starting again is left
  // to its user.
  EXPECT_THAT(results, ElementsAre(connectResults::ClientError));
  // Neither Ann's client nor Bob's was led to the foreign listener.
  EXPECT_FALSE(squatter->accept());

  // With the port free again, the same mediator can host. Bob has been searching since his start
  // above and finds the game without being restarted.
  squatter.reset();
  ann.mediator.start(hosting(2));
  loop.advance(2s);
  EXPECT_TRUE(ann.mediator.isConnected());
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientConnect"));
}

TEST_F(MediatorTest, ABotThatCannotConnectTriesAgainOnlyOnceASecond) {
  const auto squatter = annsHost.listen({annsHost.getIP(), gameServerLocalPort}).socket;
  const Millis began = loop.now();
  std::vector<Millis> failures;
  ann.play(hosting(2), 1);
  const Subscription enough = ann.client.events.ClientError.on([&](const std::string&) {
    failures.push_back(loop.now() - began);
    // Ends the retries, which would otherwise go on for the rest of the minute and lengthen the
    // list.
    if (failures.size() == 4) ann.mediator.disconnect();
  });
  loop.advance(1min);
  // The first failure comes at once; the bot then waits a second before each new attempt.
  EXPECT_THAT(failures, ElementsAre(0s, 1s, 2s, 3s));
}

TEST_F(MediatorTest, ASearchIgnoresOtherDatagramsAndEndsWithADisconnect) {
  bob.mediator.start(joining());
  // The text resembles a game key but has an extra character, so it must not count as an
  // advertisement.
  annsHost.openSender().socket->broadcast(kDiscoveryPort, "nevix2");
  loop.advance(1min);
  EXPECT_FALSE(bob.client.getGames({}));
  bob.mediator.disconnect();
  ann.mediator.start(hosting(2));
  loop.advance(1min);
  // Ann's game appears only after Bob's search was ended. An empty log shows that the search did
  // not go on in the background and that hearing no host raised no error.
  EXPECT_THAT(bob.log.take(), IsEmpty());
}

TEST_F(MediatorTest, AJoinerTriesTheOtherHostsHeardWhenOneCannotBeReached) {
  // The datagram holds just the game key, so a joiner goes by the sender's address, where here no
  // listener exists.
  const auto spoofer = lan.addHost().openSender().socket;
  const Timer spoof = loop.every(10ms, [&] { spoofer->broadcast(kDiscoveryPort, kGameKey); });
  ann.mediator.start(hosting(2));
  // So that the joiner hears the spoofer last.
  loop.advance(50ms);
  bob.mediator.start(joining());
  loop.advance(5s);
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientConnect")) << "nothing listens at the spoofer's address";
}

TEST_F(MediatorTest, AFloodOfOtherDatagramsDoesNotHideTheHost) {
  // Near misses as well as bulk: an oversized datagram, zero bytes, a key cut short, a key with a
  // letter too many, and a key followed by a zero byte.
  const std::vector<std::string> junk{std::string(10'240, 'x'), std::string(512, '\0'), "nevi", "nevixx",
                                      std::string("nevix\0", 6)};
  std::vector<std::unique_ptr<DatagramSender>> flooders(3);
  for (auto& flooder : flooders) flooder = lan.addHost().openSender().socket;
  std::size_t sent = 0;
  const Timer flood = loop.every(1ms, [&] {
    // Three senders step through five texts with one shared counter, so the kinds spread over all
    // senders.
    for (const auto& flooder : flooders) flooder->broadcast(kDiscoveryPort, junk[sent++ % junk.size()]);
  });
  ann.mediator.start(hosting(2));
  // The host's datagrams then arrive halfway between two of the joiner's polls.
  loop.advance(50ms);
  bob.mediator.start(joining());
  loop.advance(10s);
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientConnect"));
}

/// A stranger that advertises every 20 ms an address where nothing answers, or where connections are
/// refused, while three others flood the discovery port.
struct LiarAndFlood {
  // The timers capture this object's address, so it must stay where it was built. They are
  // declared last and are therefore destroyed before the senders they use.
  explicit LiarAndFlood(lan::Lan& lan, EventLoop& loop, bool liarAnswers) : liar(lan.addHost()) {
    // A deaf host leaves connection attempts unanswered, so the joiner has to wait; otherwise they
    // are refused at once. Both must be survived.
    liar.setDeaf(!liarAnswers);
    for (auto& flooder : flooders) flooder = lan.addHost().openSender().socket;
    lie = loop.every(20ms, [this] { liarSender->broadcast(kDiscoveryPort, kGameKey); });
    flood = loop.every(1ms, [this] {
      for (int i = 0; i < kBurst; ++i) {
        for (const auto& flooder : flooders) flooder->broadcast(kDiscoveryPort, junk[sent++ % junk.size()]);
      }
    });
  }

  /// Enough to fill the joiner's socket within a millisecond of each read, as a real flood does.
  static constexpr int kBurst = 20;
  const std::vector<std::string> junk{std::string(10'240, 'x'), std::string(512, '\0'), "nevi", "nevixx",
                                      std::string("nevix\0", 6)};
  lan::Host& liar;
  const std::unique_ptr<DatagramSender> liarSender = liar.openSender().socket;
  // A unique_ptr cannot be made from 3, so the braces give three empty pointers, which the
  // constructor fills.
  std::vector<std::unique_ptr<DatagramSender>> flooders{3};
  std::size_t sent = 0;
  Timer lie;
  Timer flood;
};

// The parameter is whether the liar's host answers: false for the dead address, true for the
// refusing one.
struct PastALiarAndAFlood : MediatorTest, testing::WithParamInterface<bool> {};

TEST_P(PastALiarAndAFlood, AJoinerReachesTheHost) {
  const LiarAndFlood strangers(lan, loop, GetParam());
  ann.mediator.start(hosting(2));
  // So that the flood hides the host's datagrams while the joiner first hears the liar.
  loop.advance(20ms);
  bob.mediator.start(joining());
  loop.advance(1min);
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientConnect"));
}

INSTANTIATE_TEST_SUITE_P(DeadOrRefusing, PastALiarAndAFlood, testing::Bool());

/// Strangers that advertise every 20 ms and take every connection, and then say nothing, or only the first
/// line of a handshake.
struct StallingHosts {
  // With greet set, a stranger sends the handshake's first line, so the joiner cannot tell it from
  // a real host until no confirmation follows. The accepted streams are kept in the taken list;
  // dropping them would close the connection and end the stall.
  StallingHosts(lan::Lan& lan, EventLoop& loop, int count, bool greet) {
    for (int i = 0; i < count; ++i) {
      lan::Host& host = lan.addHost();
      doors.push_back(host.listen({host.getIP(), gameServerLocalPort}).socket);
      senders.push_back(host.openSender().socket);
    }
    // Both datagrams of a host, which together fill the joiner's socket between two of its usual reads.
    advertise = loop.every(20ms, [this] {
      for (const auto& sender : senders) {
        sender->multicast({kDiscoveryGroup, kDiscoveryPort}, kGameKey);
        sender->broadcast(kDiscoveryPort, kGameKey);
      }
    });
    take = loop.every(10ms, [this, greet] {
      for (const auto& door : doors) {
        // Takes all the connections waiting at this door, as several may arrive between two ticks.
        while (auto stream = door->accept()) {
          taken.emplace_back(std::move(stream));
          if (greet) taken.back().say(R"({"_handshake":1})");
        }
      }
    });
  }

  std::vector<std::unique_ptr<Listener>> doors;
  std::vector<std::unique_ptr<DatagramSender>> senders;
  std::vector<lan::RawPeer> taken;
  Timer advertise;
  Timer take;
};

struct PastStallingHosts : MediatorTest, testing::WithParamInterface<bool> {};

TEST_P(PastStallingHosts, AJoinerReachesTheHostWithinTheHandshakeLimit) {
  // Forty strangers with two datagrams each put 80 on the network every 20 ms.
  StallingHosts strangers(lan, loop, 40, GetParam());
  ann.mediator.start(hosting(2));
  // So that the host's datagrams reach the joiner when the strangers' have filled its socket.
  loop.advance(10ms);
  bob.mediator.start(joining());
  const Millis began = loop.now();
  ASSERT_TRUE(loop.runUntil([&] { return bob.mediator.isConnected(); }, 1min));
  // One stalled handshake would use up the whole limit, so this holds only if the joiner tries
  // other hosts while earlier ones are still pending.
  EXPECT_LT(loop.now() - began, VarkonGSClient::kHandshakeLimit);
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientConnect"));
  loop.advance(1s);
  // Once the real host has confirmed, the attempts still open must be ended too, or the strangers
  // would keep idle connections.
  EXPECT_EQ(std::ranges::count_if(strangers.taken, [](auto& peer) { return !peer.isClosed(); }), 0)
      << "the strangers' connections are closed";
}

INSTANTIATE_TEST_SUITE_P(SilentOrGreeting, PastStallingHosts, testing::Bool());

TEST_F(MediatorTest, AHostThatFailedIsTriedAgainOnlyOnceNoOtherIsBeingTried) {
  // Cy hangs up on every connection at once; Dee takes them and says nothing.
  lan::Host& cy = lan.addHost();
  lan::Host& dee = lan.addHost();
  const auto cysDoor = cy.listen({cy.getIP(), gameServerLocalPort}).socket;
  const auto deesDoor = dee.listen({dee.getIP(), gameServerLocalPort}).socket;
  const auto cysSender = cy.openSender().socket;
  const auto deesSender = dee.openSender().socket;
  const Millis began = loop.now();
  std::vector<Millis> cyTried;
  std::vector<std::unique_ptr<Stream>> deeTook;
  const Timer advertise = loop.every(20ms, [&] {
    cysSender->broadcast(kDiscoveryPort, kGameKey);
    deesSender->broadcast(kDiscoveryPort, kGameKey);
  });
  // Cy's streams are dropped as soon as they are accepted, which closes them, while Dee's are kept
  // open.
  const Timer take = loop.every(10ms, [&] {
    while (cysDoor->accept()) cyTried.push_back(loop.now() - began);
    while (auto stream = deesDoor->accept()) deeTook.push_back(std::move(stream));
  });
  bob.mediator.start(joining());
  loop.advance(25s);
  ASSERT_GE(cyTried.size(), 2U);
  EXPECT_LT(cyTried[0], 1s) << "tried beside Dee";
  // Cy is advertised throughout, so hearing a failed host again must not be enough to retry it.
  // Dee's attempt ends at the handshake limit, and Cy's second turn comes after that.
  EXPECT_GE(cyTried[1], VarkonGSClient::kHandshakeLimit) << "heard again, but tried only after Dee";
}

TEST_F(MediatorTest, AJoinerThatHearsOnlyALiarReportsTheFailureAfterTryingForHalfAMinute) {
  // This liar refuses connections, so single attempts fail quickly and the search has to outlast
  // them.
  const LiarAndFlood strangers(lan, loop, true);
  bob.mediator.start(joining());
  const Millis began = loop.now();
  std::optional<Millis> failedAfter;
  const Subscription failure =
      bob.client.events.ClientError.on([&](const std::string&) { failedAfter = loop.now() - began; });
  loop.advance(1min);
  ASSERT_TRUE(failedAfter);
  EXPECT_GE(*failedAfter, VarkonGSClient::kDiscoveryRetryLimit);
  EXPECT_LE(*failedAfter, VarkonGSClient::kDiscoveryRetryLimit + 1s);
  // Many refused attempts end in a single error for the player.
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientError"));
}

TEST_F(MediatorTest, AdvertisingEndsWhenTheGameStarts) {
  startLocalGame();
  // Opened after the game began, so earlier advertisements cannot be waiting in it.
  const auto ear = bobsHost.openReceiver({kDiscoveryGroup, kDiscoveryPort}).socket;
  loop.advance(1s);
  EXPECT_FALSE(ear->receive());
}

TEST_F(MediatorTest, AHostsLastMessagesReachItsJoinersWhileItHostsTheNextGame) {
  startLocalGame();
  std::string lastWords;
  // The event log does not note chat, hence the separate subscription.
  const Subscription chat =
      bob.client.events.GameMsg.on([&](const msg::GameMsg& line) { lastWords = line.text; });
  ann.client.sendGameMsg("bye");
  ann.client.cancelGame();
  // Starts the next game without letting the loop run, so the chat line and the cancellation may
  // still be unsent. Replacing the old server must not discard them.
  ann.mediator.start(hosting(2));
  loop.advance(1min);
  EXPECT_EQ(lastWords, "bye");
  EXPECT_THAT(bob.log.take(), ElementsAre("GameCancel"));
  EXPECT_TRUE(ann.mediator.isConnected());
}

TEST_F(MediatorTest, AHostThatGoesWithoutAWordLeavesNoOneWaiting) {
  Device browsing(loop, lan.addHost(), "Cy");
  // Cy has to connect before the game starts, because advertising ends then.
  browsing.mediator.start(joining());
  startLocalGame();
  ann.mediator.disconnect();
  loop.advance(5s);
  EXPECT_THAT(bob.log.take(), ElementsAre("GameCancel"));
  // Cy was connected but in no game, so the lost host is a connection error there, whereas Bob,
  // who was playing, gets a cancelled game.
  EXPECT_THAT(browsing.log.take(), ElementsAre("ClientConnect", "ClientError", "ClientClose"));
}

TEST_F(MediatorTest, AHostWhoseAppClosesCancelsItsGame) {
  // Held in an optional so that the whole device can be destroyed in the middle of the test, as
  // when an app closes.
  std::optional<Device> host(std::in_place, loop, lan.addHost(), "Cy");
  host->play(hosting(2), 1);
  bob.play(joining(), 2);
  loop.advance(20s);
  host.reset();
  loop.advance(5s);
  // Bob's bot is still running here and the log was not emptied, so other events surround the one
  // that matters.
  EXPECT_THAT(bob.log.take(), testing::Contains("GameCancel"));
}

TEST_F(MediatorTest, AVanishedHostIsAnnouncedAndSoIsTheRejoinThatFails) {
  startLocalGame();
  // The connection is not closed; the host's side just falls silent. Only a time-out can reveal
  // that.
  annsHost.setSilent(true);
  loop.advance(1min);
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientTimeout", "ClientClose"));
  bob.client.rejoinGame();
  loop.advance(1min);
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientError"));
  // One alert for the loss and one for the failed rejoin, so neither is shown twice.
  EXPECT_THAT(bob.owner.alertTitles, ElementsAre("connectToServerTimedoutTitle", "connectToServerFailTitle"));
}

TEST_F(MediatorTest, AScreenWithItsOwnAlertSuppressesTheDefaultOne) {
  Subscription ownAlerts = ann.client.suppressDefaultAlerts();
  // No remote server exists on this network, so the attempt is bound to fail.
  ann.mediator.start(remotely(joining()));
  loop.advance(1min);
  // Suppression concerns the alert alone; the listener still hears of the error.
  EXPECT_THAT(results, ElementsAre(connectResults::ClientError));
  EXPECT_THAT(ann.owner.alertTitles, IsEmpty());

  // Ending the subscription brings the default alert back for the next failure.
  ownAlerts.cancel();
  ann.mediator.start(remotely(joining()));
  loop.advance(1min);
  EXPECT_THAT(ann.owner.alertTitles, ElementsAre("connectToServerFailTitle"));
}

TEST_F(MediatorTest, PushedRulesDataIsSavedOnlyWhenTheAppTakesIt) {
  VarkonGS server({loop, lan.addHost(kRemoteHost)}, kRemoteKey, Random(1));
  server.serveDedicated({kRemoteHost, gameServerRemotePort});
  // The decrement comes after the copy: the variable keeps the current version while Ann's record
  // falls one behind it, which makes the server push its data.
  const int version = ann.owner.record.metaDataVersion--;
  // The refusal runs first. In the other order the file saved by the accepted push would still be
  // there and make the refusal look like a save.
  for (const bool accepted : {false, true}) {
    ann.owner.metaDataVerdict = accepted ? MetaDataVerdict::Merged : MetaDataVerdict::Refused;
    ann.mediator.start(remotely(joining()));
    loop.advance(2s);
    EXPECT_EQ(member(loadFile("gameMetaData", ann.documents.path()), "version") == version, accepted);
    EXPECT_EQ(ann.client.isConnected(), accepted)
        << "nothing to play on a server whose rules data are refused";
  }
}

TEST_F(MediatorTest, RulesDataPushedInPlaceOfAConfirmationAnswerTheHandshakeAtOnce) {
  lan::Host& remote = lan.addHost(kRemoteHost);
  const auto door = remote.listen({remote.getIP(), gameServerRemotePort}).socket;
  // Rules data that ask for a newer build keep the connection for the update prompt; those that cannot be
  // played end it, the player having been told; only those that are merged and ask for nothing more leave
  // the client waiting for a confirmation.
  const std::pair<MetaDataVerdict, std::vector<std::string>> cases[] = {
      {MetaDataVerdict::NeedsNewerBuild, {}},
      {MetaDataVerdict::RefusedForNewerBuild, {}},
      {MetaDataVerdict::Merged, {"ClientTimeout", "ClientClose"}},
      {MetaDataVerdict::Refused, {"ClientClose"}}};
  for (const auto& [verdict, events] : cases) {
    ann.owner.metaDataVerdict = verdict;
    ann.mediator.start(remotely(joining()));
    const auto server = pushNewerRulesData(*door);
    ASSERT_TRUE(server);
    // Longer than the handshake limit, so the merged case, still waiting for a confirmation,
    // reaches its time-out.
    loop.advance(1min);
    EXPECT_EQ(ann.log.take(), events) << static_cast<int>(verdict);
    EXPECT_EQ(ann.client.isConnected(), events.empty()) << static_cast<int>(verdict);
    // The next verdict needs a new connection, and two of the cases leave this one open.
    ann.mediator.disconnect();
  }
}

TEST_F(MediatorTest, RulesDataPushedByAHostOnTheLocalNetworkLastOnlyWhileConnectedToIt) {
  bob.mediator.start(hosting(2));
  // One version behind Bob's, so his server pushes its rules data.
  ann.owner.record.metaDataVersion--;
  ann.owner.metaDataVerdict = MetaDataVerdict::Merged;
  ann.mediator.start(joining());
  ASSERT_TRUE(loop.runUntil([&] { return ann.mediator.isConnected(); }, 1min));
  loop.advance(2s);
  EXPECT_EQ(ann.owner.metaDataForgotten, 0);
  // As any screen that holds the plain client would.
  static_cast<VarkonGSClient&>(ann.client).disconnect();
  EXPECT_EQ(ann.owner.metaDataForgotten, 1);
  ann.mediator.disconnect();
  EXPECT_EQ(ann.owner.metaDataForgotten, 1) << "forgotten once";
  // Data from a local host are used for the session but not written to disk, unlike those of the
  // remote server above.
  EXPECT_FALSE(isFile(ann.documents.path() / "gameMetaData.json"));
}

TEST_F(MediatorTest, RulesDataFromAHostThatNeverConfirmsDoNotFollowTheJoinerToTheNext) {
  lan::Host& stranger = lan.addHost();
  const auto door = stranger.listen({stranger.getIP(), gameServerLocalPort}).socket;
  const auto sender = stranger.openSender().socket;
  const Timer advertise = loop.every(10ms, [&] { sender->broadcast(kDiscoveryPort, kGameKey); });
  ann.mediator.start(hosting(2));
  // So that the joiner hears the stranger last, and tries it first.
  loop.advance(50ms);
  // Bob would accept the stranger's data, so a refusal cannot be the reason they are gone at the
  // end.
  bob.owner.metaDataVerdict = MetaDataVerdict::Merged;
  bob.mediator.start(joining());
  std::unique_ptr<Stream> accepted;
  ASSERT_TRUE(loop.runUntil([&] { return (accepted = door->accept()) != nullptr; }, 5s));
  lan::RawPeer stranded(std::move(accepted));
  stranded.say(R"({"_handshake":1})");
  stranded.say(R"({"_game_meta_data_update":{"version":99}})");
  ASSERT_TRUE(loop.runUntil([&] { return bob.mediator.isConnected(); }, 1min));
  // Ann's server has the same version as Bob and pushes nothing, so data still held here could
  // only be the stranger's.
  EXPECT_FALSE(bob.client.holdsHostsMetaData()) << "the host that confirmed pushed nothing";
}

TEST_F(MediatorTest, RulesDataPushedInPlaceOfAConfirmationAreToldThoughStallingHostsKeepBeingHeard) {
  // One pushes rules data and never confirms; two accept and say nothing, the second heard only later, so
  // that the failed ones are tried again, one after the other, until the search's time is up.
  lan::Host& pusher = lan.addHost();
  lan::Host& silent = lan.addHost();
  lan::Host& late = lan.addHost();
  const auto pushersDoor = pusher.listen({pusher.getIP(), gameServerLocalPort}).socket;
  const auto silentDoor = silent.listen({silent.getIP(), gameServerLocalPort}).socket;
  const auto lateDoor = late.listen({late.getIP(), gameServerLocalPort}).socket;
  const auto pushersSender = pusher.openSender().socket;
  const auto silentSender = silent.openSender().socket;
  const auto lateSender = late.openSender().socket;
  const Timer advertise = loop.every(20ms, [&] {
    pushersSender->broadcast(kDiscoveryPort, kGameKey);
    silentSender->broadcast(kDiscoveryPort, kGameKey);
  });
  // Declared outside the callback, which starts it after three seconds, so that the late host
  // keeps advertising once the callback has returned.
  Timer lateAdverts;
  const Timer startLate = loop.after(
      3s, [&] { lateAdverts = loop.every(20ms, [&] { lateSender->broadcast(kDiscoveryPort, kGameKey); }); });
  ann.owner.metaDataVerdict = MetaDataVerdict::RefusedForNewerBuild;
  ann.mediator.start(joining());
  const auto pushersEnd = pushNewerRulesData(*pushersDoor);
  ASSERT_TRUE(pushersEnd);
  loop.advance(1min);
  EXPECT_THAT(ann.log.take(), IsEmpty()) << "the update prompt, not a time-out";
  // The connection to the pusher is kept for the prompt, although the search around it has run out
  // of time.
  EXPECT_TRUE(ann.client.isConnected());
}

// A stranger answers every connection at once with rules data that ask for a newer build; the real host
// confirms a few polls later, and the joiner plays on it.
TEST_F(MediatorTest, RulesDataPushedByAStrangerWaitWhileTheRealHostIsStillBeingTried) {
  lan::Host& stranger = lan.addHost();
  const auto door = stranger.listen({stranger.getIP(), gameServerLocalPort}).socket;
  const auto sender = stranger.openSender().socket;
  const Timer advertise = loop.every(10ms, [&] { sender->broadcast(kDiscoveryPort, kGameKey); });
  std::vector<lan::RawPeer> taken;
  const Timer take = loop.every(10ms, [&] {
    while (auto stream = door->accept()) {
      taken.emplace_back(std::move(stream));
      taken.back().say(R"({"_handshake":1})");
      taken.back().say(R"({"_game_meta_data_update":{"version":99,"clientMinBuild":99}})");
    }
  });
  ann.mediator.start(hosting(2));
  loop.advance(50ms);
  // With this verdict a push would normally settle the handshake at once, as the table of verdicts
  // above shows. Here another host is still being tried, so it has to wait.
  bob.owner.metaDataVerdict = MetaDataVerdict::NeedsNewerBuild;
  bob.mediator.start(joining());
  ASSERT_TRUE(loop.runUntil([&] { return bob.mediator.isConnected(); }, 1min));
  EXPECT_THAT(bob.log.take(), ElementsAre("ClientConnect"));
  // Without this check the test would also pass if Bob had happened to reach Ann first and never
  // met the stranger.
  EXPECT_FALSE(taken.empty()) << "the stranger was tried too";
  // The stranger's data must go together with its connection once Ann has confirmed.
  EXPECT_FALSE(bob.client.holdsHostsMetaData());
}

}  // namespace
}  // namespace velmora::gs
