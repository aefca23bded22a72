// The real sockets. These tests run on the real clock, and wait only for what they expect.
#include "gs/net/asio_network.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "device.h"
#include "gs/net/line_channel.h"

namespace velmora::gs {
namespace {

struct AsioNetworkTest : testing::Test {
  // The pulse wakes the loop each millisecond so that the condition is tested again even when no
  // socket event arrives. Once met, the condition is not called again: many conditions here have
  // side effects, and a second accept() could replace the stream just obtained with null. After 20
  // seconds the wait gives up.
  bool soon(const std::function<bool()>& condition) {
    const Timer pulse = loop.every(1ms, [] {});
    bool met = false;
    return loop.runUntil([&] { return met = met || condition(); }, 20s);
  }

  // The dialer is kept until its outcome has been taken. If none arrives within the time limit,
  // value() throws, which fails the test instead of returning an empty result.
  Opened<Stream> dial(const Endpoint& peer) {
    const auto dialer = network->dial(peer);
    std::optional<Opened<Stream>> outcome;
    soon([&] { return (outcome = dialer->outcome()).has_value(); });
    return std::move(outcome).value();
  }

  EventLoop loop{EventLoop::Clock::Real};
  std::unique_ptr<Network> network = makeAsioNetwork();
};

TEST_F(AsioNetworkTest, LastLinesSurviveACloseAndWritesToTheClosedSocket) {
  // Port 0 lets the system pick a free port, which ownEnd() then reports for the client to dial.
  const auto listener = network->listen({"127.0.0.1", 0}).socket;
  LineChannel client(dial({"localhost", listener->ownEnd().port}).socket);
  std::unique_ptr<Stream> server;
  ASSERT_TRUE(soon([&] { return (server = listener->accept()) != nullptr; }));
  EXPECT_EQ(server->ownEnd(), listener->ownEnd());
  EXPECT_EQ(client.readLine(), std::nullopt);
  EXPECT_FALSE(client.failure());

  server->write("last\r\n");
  server.reset();
  std::vector<std::string> lines;
  ASSERT_TRUE(soon([&] {
    // Writing to a peer that has closed provokes a reset. The lines are queued on each pass until
    // that error shows up, and the line sent before the close must still come through.
    for (int i = 0; i < 3; ++i) client.queue("anyone there?");
    client.flush();
    // Reading comes before the failure check, so a line that turns up in the same pass as the
    // error is still collected.
    if (const auto line = client.readLine()) lines.push_back(*line);
    return static_cast<bool>(client.failure());
  }));
  EXPECT_THAT(lines, testing::ElementsAre("last"));
  EXPECT_EQ(client.failure(), std::errc::connection_reset);
}

TEST_F(AsioNetworkTest, APeerThatClosedIsSeenBeforeWhatItSentIsRead) {
  const auto listener = network->listen({"127.0.0.1", 0}).socket;
  const auto client = dial({"127.0.0.1", listener->ownEnd().port}).socket;
  std::unique_ptr<Stream> server;
  ASSERT_TRUE(soon([&] { return (server = listener->accept()) != nullptr; }));
  server->write("last\r\n");
  // Unread data alone must not count as a closed peer; status() changes only after the server's
  // end is gone, and the data can still be read then.
  EXPECT_FALSE(client->status());
  server.reset();
  ASSERT_TRUE(soon([&] { return static_cast<bool>(client->status()); }));
  std::array<char, 64> buffer;
  EXPECT_EQ(std::string_view(buffer.data(), client->read(buffer).bytes), "last\r\n");
}

TEST_F(AsioNetworkTest, SaysWhyItCannotListenOrConnect) {
  auto listener = network->listen({"127.0.0.1", 0}).socket;
  // This is a copy, because the address is used again after its listener has been destroyed.
  const Endpoint taken = listener->ownEnd();
  EXPECT_EQ(network->listen(taken).error, std::errc::address_in_use);
  EXPECT_TRUE(network->listen({"no address", 0}).error);
  // A dial may be abandoned before it has an outcome. Closing the listener afterwards leaves the
  // port without an owner, so the next dial is refused.
  network->dial(taken).reset();
  listener.reset();
  EXPECT_EQ(dial(taken).error, std::errc::connection_refused);
}

struct IsolatedNetworkTest : AsioNetworkTest {
  void SetUp() override {
    // Any value of the variable will do, even an empty one. A skip in SetUp keeps the test body
    // from running.
    if (!std::getenv("VELMORA_ISOLATED"))
      GTEST_SKIP() << "It sends datagrams: run it under tools/isolated.sh.";
  }
};

TEST_F(IsolatedNetworkTest, TheOwnAddressIsTheRoutedOneOrElseTheFirstInterfaces) {
  EXPECT_EQ(network->getIP(), "10.77.0.1");
  EXPECT_EQ(makeAsioNetwork("127.0.0.9")->getIP(), "127.0.0.1");
  EXPECT_EQ(makeAsioNetwork("unroutable")->getIP(), "10.77.0.1");
}

TEST_F(IsolatedNetworkTest, MulticastAndBroadcastEachReachEveryListeningProgram) {
  const Endpoint group{kDiscoveryGroup, kDiscoveryPort + 1};
  // Both receivers open the same group and port, and each must get its own copy of both datagrams.
  const std::array receivers{network->openReceiver(group).socket, network->openReceiver(group).socket};
  const auto sender = network->openSender().socket;
  sender->multicast(group, "multicast");
  sender->broadcast(group.port, "broadcast");
  for (const auto& receiver : receivers) {
    // The set makes the order of arrival irrelevant and puts broadcast before multicast.
    std::set<std::string> heard;
    soon([&] {
      if (const auto datagram = receiver->receive()) heard.insert(datagram->sender + " " + datagram->text);
      return heard.size() == 2;
    });
    EXPECT_THAT(heard, testing::ElementsAre("10.77.0.1 broadcast", "10.77.0.1 multicast"));
  }
}

TEST_F(IsolatedNetworkTest, ThreeCopiesOnOneMachineFindEachOther) {
  Device ann(loop, *network, "Ann"), bob(loop, *network, "Bob"), cy(loop, *network, "Cy");
  // The joiners start before there is a host, so they have to find a game that appears later.
  bob.play(joining(), 2);
  cy.play(joining(), 3);
  ann.play(hosting(3), 1);
  EXPECT_TRUE(soon([&] { return bob.bot->turn() > 0 && cy.bot->turn() > 0; }));
}

}  // namespace
}  // namespace velmora::gs
