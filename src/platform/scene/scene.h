/// One screen of the app, or one overlay.
#pragma once

#include <string>

#include "platform/display/stage.h"

namespace velmora::platform {

struct SceneParams {
  /// When left empty, the name of the scene that was current.
  std::string fromScene;
  /// Set by `SceneManager::showOverlay`.
  bool isOverlay = false;
};

/// A removed scene is destroyed on a later turn of the loop, so its own callbacks may change scene.
class Scene {
 public:
  explicit Scene(Stage& stage);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  virtual ~Scene();

  /// Known from `onCreate` on.
  const std::string& name() const { return name_; }

  /// In screen coordinates. It is hidden while the scene is left, and removed with the scene.
  const Group view;
  /// Both are cancelled, and a pause of theirs is lifted, right after `onExit`.
  Timers timers;
  Transitions transitions;

 protected:
  virtual void onCreate(const SceneParams& /*params*/) {}
  /// Runs as the effect begins, so that what it builds fades in. A scene that was left but not removed
  /// is entered again with its view as it was.
  virtual void onEnter(const SceneParams& /*params*/) {}
  virtual void onExit() {}
  virtual void onDestroy() {}
  virtual void onOverlayBegan(const std::string& /*overlayName*/) {}
  virtual void onOverlayEnded(const std::string& /*overlayName*/) {}

 private:
  friend class SceneManager;
  std::string name_;
};

}  // namespace velmora::platform
