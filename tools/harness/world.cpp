/*
 * Sets up devices, and a remote server if wanted, on one shared loop and network. Only devices
 * added after the server has started are given its address and key.
 */
#include "harness/world.h"

#include "gs/server/varkon_gs.h"

namespace velmora::harness {
namespace {

constexpr const char* kRemoteKey = "standInServerKey";

}  // namespace

World::World() = default;
// Defined here because destroying the `unique_ptr` needs the complete `VarkonGS`, which the header
// only declares.
World::~World() = default;

Device& World::addDevice(DeviceOptions options) {
  Device& device = devices_.emplace_back(loop, lan.addHost(), std::move(options));
  if (remoteServer_) {
    device.core().consts.gameServerURL = kRemoteHost;
    device.core().consts.gameServerRemoteKey = kRemoteKey;
    device.core().state.showRemoteGame = true;
  }
  return device;
}

lan::Host& World::startRemoteServer() {
  lan::Host& host = lan.addHost(kRemoteHost);
  remoteServer_ = std::make_unique<gs::VarkonGS>(gs::Environment{loop, host, {}}, kRemoteKey, Random(1));
  remoteServer_->serveDedicated({kRemoteHost, gs::gameServerRemotePort});
  return host;
}

}  // namespace velmora::harness
