/// What the rest of the app may ask of the scene of a running game.
#pragma once

#include "platform/scene/scene.h"

namespace velmora::app {

class ActivityScene : public platform::Scene {
 public:
  using Scene::Scene;

  virtual void Pause() = 0;
  virtual void Resume() = 0;
  /// The player has chosen to leave, or the app is closing.
  virtual void UserRequestedExitGame() = 0;
};

}  // namespace velmora::app
