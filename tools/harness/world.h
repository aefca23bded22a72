/// Any number of devices on one virtual clock and one network in memory.
#pragma once

#include <deque>
#include <memory>

#include "harness/device.h"

namespace velmora::gs {
class VarkonGS;
}

namespace velmora::harness {

class World {
 public:
  static constexpr const char* kRemoteHost = "game.example";

  World();
  ~World();

  Device& addDevice(DeviceOptions options = {});
  /// Starts the stand-in for the remote game server. Devices added from now on offer remote play.
  lan::Host& startRemoteServer();

  EventLoop loop{EventLoop::Clock::Virtual};
  lan::Lan lan{loop};

 private:
  std::unique_ptr<gs::VarkonGS> remoteServer_;
  std::deque<Device> devices_;
};

}  // namespace velmora::harness
