#include <deque>

#include "base/json.h"
#include "gs/discovery/game_instance_server.h"
#include "harness/routes.h"
#include "lan/raw_peer.h"
#include "rules/codec/rules_data_json.h"
#include "shots/studio.h"

namespace velmora::shots {
namespace {

using harness::Mode;

void shootCreating(const Studio& studio) {
  harness::World world;
  harness::Device& device = world.addDevice(studio.dressed());
  device.tapWhenReady("localMultiPlayer");
  studio.shoot(device, "lobby-create-or-join");
  device.driver.tap("createNewGame");
  studio.shoot(device, "lobby-connecting", 20ms);
  device.enter("chatInput", "Anyone for a game?");
  studio.shoot(device, "lobby-create");
  device.driver.tap("extendedRules");
  studio.shoot(device, "lobby-extended-rules");
}

void shootJoining(const Studio& studio) {
  harness::World world;
  lan::Host& server = world.startRemoteServer();
  for (const char* name : {"Dido", "Hanno"}) {
    harness::createGame(world.addDevice({.nickname = name}), {.mode = Mode::Remote, .players = 5});
  }
  harness::Device& device = world.addDevice(studio.dressed());
  harness::openLobby(device, Mode::Remote, gs::GameStartAction::JOIN);
  studio.shoot(device, "lobby-join", 2s);
  server.cutConnections();
  studio.shoot(device, "lobby-connection-alert");
}

/// A host on the local network whose rules data put every city off the board, which no build can play.
void shootRefusedTable(const Studio& studio) {
  harness::World world;
  lan::Host& host = world.lan.addHost();
  std::deque<lan::RawPeer> joiners;
  gs::gameInstanceServer server({world.loop, host, {}}, [&joiners](std::unique_ptr<gs::Stream> stream) {
    joiners.emplace_back(std::move(stream));
  });
  if (server.connect({host.getIP(), gs::gameServerLocalPort})) throw std::runtime_error("the port is taken");
  server.advertiseServer();
  harness::Device& device = world.addDevice(studio.dressed());
  harness::openLobby(device, Mode::Local, gs::GameStartAction::JOIN);
  if (!world.loop.runUntil([&] { return !joiners.empty(); }, 1min)) throw std::runtime_error("nobody joined");
  Json table = rules::encodeRulesData(rules::consts_nevix());
  table["version"] = 99;
  for (Json& city : table["locations"]) city.update({{"x", -4000}, {"y", -4000}});
  joiners.front().say(R"({"_handshake":1})");
  joiners.front().say(R"({"_client_confirmed":1,"id":"c"})");
  joiners.front().say(dumpJson({{"_game_meta_data_update", table}}));
  world.loop.advance(1s);
  studio.shoot(device, "lobby-table-refused");
}

}  // namespace

void shootLobby(const Studio& studio) {
  shootCreating(studio);
  shootJoining(studio);
  shootRefusedTable(studio);
}

}  // namespace velmora::shots
