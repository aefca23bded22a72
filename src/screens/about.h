/// The credits, which roll by themselves, and the version.
#pragma once

#include "screens/side_screen.h"

namespace velmora::screens {

class About final : public SideScreen {
 public:
  explicit About(app::Core& itsCore) : SideScreen(itsCore) {}

 private:
  void onCreate(const platform::SceneParams& params) override;
};

}  // namespace velmora::screens
