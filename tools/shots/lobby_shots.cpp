#include "harness/routes.h"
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

}  // namespace

void shootLobby(const Studio& studio) {
  shootCreating(studio);
  shootJoining(studio);
}

}  // namespace velmora::shots
