/// A stage on the virtual clock, with a driver and a log of what its callbacks saw.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "driver/driver.h"
#include "platform/display/stage.h"
#include "platform/system/folders.h"

namespace velmora::platform {

using testing::ElementsAre;
using testing::IsEmpty;

struct StageFixture : testing::Test {
  Callback note(const std::string& entry) {
    return [this, entry] { log.push_back(entry); };
  }
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  EventLoop loop{EventLoop::Clock::Virtual};
  /// One pixel to a unit, with no margins.
  Stage stage{loop, findResourceFolder().value_or("res"), kCanvas};
  Group layer = stage.sceneLayer();
  driver::Driver driver{stage};
};

}  // namespace velmora::platform
