/// An empty scene to make widgets in, and a finger to work them.
#pragma once

#include "../app/core_fixture.h"
#include "driver/driver.h"
#include "ui/layout.h"

namespace velmora::ui {

class Toolkit : public app::CoreFixture {
 protected:
  static constexpr Point kElsewhere{40, 700};

  Toolkit() { core.music.init(); }

  void passFrames(int frames) { driver.advance(frames * stage.framePeriod()); }

  app::Core& core = launch();
  platform::Scene scene{stage};
  Group view = scene.view.show();
  driver::Driver driver{stage};

  int calls = 0;
  Callback count = [this] { ++calls; };
};

}  // namespace velmora::ui
