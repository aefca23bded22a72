/// Asks whether to create a game or to join one.
#pragma once

#include "ui/screen.h"

namespace velmora::lobby {

class GameActionSelectPage final : public ui::Screen {
 public:
  explicit GameActionSelectPage(app::Core& itsCore) : Screen(itsCore) {}

 private:
  void onCreate(const platform::SceneParams& params) override;
  void addChoice(const char* key, gs::GameStartAction action, double y);
};

}  // namespace velmora::lobby
