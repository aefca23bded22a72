/// Volumes, help and messages: a page of its own, or an overlay over the running game.
#pragma once

#include "screens/side_screen.h"

namespace velmora::screens {

/// Every change counts at once, and is saved when the screen is left.
class GameSettings final : public SideScreen {
 public:
  explicit GameSettings(app::Core& itsCore) : SideScreen(itsCore) {}

 private:
  /// It never registers as the current scene: the back key still belongs to the one that opened it.
  void onEnter(const platform::SceneParams& params) override;
  void onExit() override;

  void addVolumes(const ui::Group& panel);
  void addSwitches(const ui::Group& panel);
  void addMessageLevel(const ui::Group& panel);
};

}  // namespace velmora::screens
