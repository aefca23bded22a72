/// The rulebook: the page at `ruleURL`, or else the one that comes with the game.
#pragma once

#include "platform/native/alert.h"
#include "platform/net/http.h"
#include "screens/side_screen.h"

namespace velmora::screens {

class RulesPage final : public SideScreen {
 public:
  RulesPage(app::Core& itsCore, platform::Http& http)
      : SideScreen(itsCore), http_(http), alerts_(itsCore.stage) {}

 private:
  void onCreate(const platform::SceneParams& params) override;

  platform::Http& http_;
  platform::Alerts alerts_;
};

}  // namespace velmora::screens
