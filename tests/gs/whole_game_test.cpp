// Whole games through the client and the server, with computer-chosen moves.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "device.h"
#include "gs/server/varkon_gs.h"
#include "lan/lan.h"

namespace velmora::gs {
namespace {

struct WholeGameTest : testing::Test {
  /// Every device that sees a turn begin must hold the same records then.
  void compareRecordsOf(Device& device) {
    comparisons.push_back(device.client.events.GameData.on([this, &device](const rules::GameData& data) {
      if (!std::holds_alternative<rules::NewTurn>(data)) return;
      const rules::Records& own = device.bot->replica()->players;
      // try_emplace stores the records only if no device has begun this turn yet, and returns the
      // stored entry either way. If Ann begins turn 3 first, she is compared with herself, and Bob
      // and Cy later with her copy.
      EXPECT_TRUE(recordsByTurn.try_emplace(device.bot->turn(), own).first->second == own)
          << "turn " << device.bot->turn();
    }));
  }

  void playAtThree(const GameParams& creators, const GameParams& joiners) {
    ann.play(creators, 1, {rules::Seat{7}});
    bob.play(joiners, 3);
    cy.play(joiners, 4);
    for (Device* device : {&ann, &bob, &cy}) compareRecordsOf(*device);
  }

  void expectOneResult() {
    // The hour is virtual time. A failed ASSERT leaves just this helper, not the test that called
    // it.
    ASSERT_TRUE(loop.runUntil([&] { return ann.bot->result() && bob.bot->result() && cy.bot->result(); }, 1h))
        << "stuck in turn " << ann.bot->turn();
    // Three devices and the one seat that Ann passes to play make four entries.
    EXPECT_EQ(ann.bot->result()->list.size(), 4U);
    for (Device* device : {&ann, &bob, &cy}) {
      EXPECT_TRUE(*device->bot->result() == *ann.bot->result());
      // A rejoin must not count as a new start, however often the connection was lost.
      EXPECT_THAT(device->log.take(), testing::Contains("GameStart").Times(1));
    }
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};
  // Index 0 is Ann's host, 1 Bob's and 2 Cy's; the tests cut and silence connections by these
  // numbers.
  std::array<lan::Host*, 3> hosts{&lan.addHost(), &lan.addHost(), &lan.addHost()};
  Device ann{loop, *hosts[0], "Ann"};
  Device bob{loop, *hosts[1], "Bob"};
  Device cy{loop, *hosts[2], "Cy"};
  std::map<int, rules::Records> recordsByTurn;
  // Declared last and so destroyed first, because its handlers refer to the devices and to
  // recordsByTurn.
  Subscriptions comparisons;
};

TEST_F(WholeGameTest, SinglePlay) {
  ann.play(alone(3), 2, {rules::Seat{5}, rules::Seat{8}});
  ASSERT_TRUE(loop.runUntil([&] { return ann.bot->result(); }, 1h));
  EXPECT_EQ(ann.bot->result()->list.size(), 3U);
}

TEST_F(WholeGameTest, OnTheLocalNetworkWithOneJoinerAwayForTheStartAndOneGoneSilent) {
  playAtThree(hosting(4), joining());
  const auto allSeated = [&] { return occupants(bob.client.getPlayersInfo().info, false).size() == 4; };
  ASSERT_TRUE(loop.runUntil(allSeated, 1min));
  ASSERT_EQ(bob.client.getPlayerNum(), 0);
  hosts[1]->cutConnections();

  ASSERT_TRUE(loop.runUntil([&] { return cy.bot->turn() == 5; }, 1h));
  hosts[2]->setSilent(true);
  loop.advance(1min);
  hosts[2]->setSilent(false);
  expectOneResult();
}

TEST_F(WholeGameTest, ThroughARemoteServerWithConnectionsCutAtRandom) {
  VarkonGS server({loop, lan.addHost(kRemoteHost)}, kRemoteKey, Random(2));
  server.serveDedicated({kRemoteHost, gameServerRemotePort});
  GameParams extended = remotely(hosting(4));
  extended.extendedRules = true;
  playAtThree(extended, remotely(joining()));

  // Ann or Bob, so that the game always keeps a player. Some cuts fall into the rejoin after the last.
  Random chance(3);
  const Timer cutter = loop.every(100ms, [&] {
    const int victim = chance.between(0, 150);
    // Two hits in about 150 draws, at ten draws a second, make a cut roughly every 7.5 seconds of
    // virtual time, as long as Cy's game is under way.
    if (victim < 2 && cy.bot->turn() > 0 && !cy.bot->result()) hosts.at(victim)->cutConnections();
  });
  expectOneResult();
  // Shows that the cuts really struck both devices; otherwise a finished game would say nothing
  // about rejoining.
  EXPECT_GT(std::min(ann.bot->failures(), bob.bot->failures()), 5);
}

}  // namespace
}  // namespace velmora::gs
