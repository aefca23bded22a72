/// The way from one scene to another, by name.
#pragma once

#include <optional>
#include <string>

#include "app/activity_scene.h"
#include "app/app_state.h"
#include "platform/scene/scene_manager.h"

namespace velmora::app {

class DBManager;

class Navigator {
 public:
  using Factory = platform::SceneManager::Factory;

  Navigator(platform::Stage& stage, AppState& state, DBManager& db);

  /// Every game gets a scene of its own from the factory named `scenes::gameSceneName`.
  void add(const std::string& name, Factory factory);
  /// Destroys the scenes, while all that they use is still there. Nothing may be called afterwards.
  void close() { scenes_.reset(); }

  /// Every visit builds its scene afresh. Going to the scene that is showing does nothing.
  void gotoScene(const std::string& name);
  void gotoMainScreen();
  /// A full-screen scene calls this on entry. It removes the scenes that were left.
  void setCurrentScene(const platform::Scene& scene);
  /// The scene that last called `setCurrentScene`; empty before the first.
  const std::string& currentScene() const { return currentScene_; }
  /// The scene on the screen, under any overlay.
  std::string showingScene() const { return scenes_->currentName(); }

  /// Fades a modal scene in over the current one.
  void showOverlay(const std::string& name);
  void hideOverlay(platform::Effect effect = platform::Effect::Fade, Millis time = kOverlayFade);
  bool overlayShowing() const { return scenes_->overlay() != nullptr; }

  /// Saves, and opens the scene of the game that has been set up.
  void StartGame(const std::string& fromScene);
  /// Null unless a game's scene is showing.
  ActivityScene* currentGame() const;
  void GamePause(bool on);

 private:
  static constexpr Millis kOverlayFade{400};

  void prepareNextLevel();

  AppState& state_;
  DBManager& db_;
  std::optional<platform::SceneManager> scenes_;
  Factory makeGameScene_;
  std::string currentScene_;
};

}  // namespace velmora::app
