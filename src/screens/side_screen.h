/// A page that the profile page leads to, and that leads back there.
#pragma once

#include "app/scene_names.h"
#include "ui/screen.h"

namespace velmora::screens {

class SideScreen : public ui::Screen {
 protected:
  using Screen::Screen;

  void addBackButton() {
    addCornerButton("back", [this] { backToProfile(); });
  }
  void backToProfile() { leaveTo(scenes::parentsScreenName); }
};

}  // namespace velmora::screens
