/*
 * Moves between scenes, overlays and game levels on top of one scene manager. Ordinary scenes are
 * registered once by name, while the game scene's factory is kept aside and registered anew for
 * each level. That factory must have been added before `StartGame` runs.
 */
#include "app/navigator.h"

#include "app/db_manager.h"
#include "app/scene_names.h"

namespace velmora::app {

Navigator::Navigator(platform::Stage& stage, AppState& state, DBManager& db)
    : state_(state), db_(db), scenes_(std::in_place, stage) {}

void Navigator::add(const std::string& name, Factory factory) {
  if (name == scenes::gameSceneName) {
    makeGameScene_ = std::move(factory);
  } else {
    scenes_->add(name, std::move(factory));
  }
}

void Navigator::gotoScene(const std::string& name) {
  if (name == showingScene()) return;
  // Hidden scenes are cleared before the switch, while the scene now showing is still in place.
  scenes_->removeHidden();
  scenes_->gotoScene(name);
}

void Navigator::gotoMainScreen() {
  gotoScene(scenes::MenuScreenName);
}

void Navigator::setCurrentScene(const platform::Scene& scene) {
  scenes_->removeHidden();
  currentScene_ = scene.name();
}

void Navigator::showOverlay(const std::string& name) {
  scenes_->showOverlay(name, {.effect = platform::Effect::Fade, .time = kOverlayFade});
}

void Navigator::hideOverlay(platform::Effect effect, Millis time) {
  scenes_->hideOverlay(effect, time);
}

void Navigator::StartGame(const std::string& fromScene) {
  state_.isFirstTime = false;
  // Kept in the state because `prepareNextLevel` reads it back to tell the new level where it was
  // opened from.
  state_.currentFromScene = fromScene;
  db_.saveGame();
  prepareNextLevel();
}

ActivityScene* Navigator::currentGame() const {
  // Null when the current scene is not a level, which makes `GamePause` do nothing in a menu.
  return dynamic_cast<ActivityScene*>(scenes_->current());
}

void Navigator::GamePause(bool on) {
  ActivityScene* game = currentGame();
  if (game == nullptr || on == state_.pause) return;
  if (on) {
    game->Pause();
  } else {
    game->Resume();
  }
}

void Navigator::prepareNextLevel() {
  // The counter goes up first, so a session that starts at 0 opens "Act1", then "Act2".
  const std::string name = "Act" + std::to_string(++state_.activitiesPlayedInSession);
  // The factory is not moved, since the next level needs it again.
  scenes_->add(name, makeGameScene_);
  scenes_->gotoScene(name, {.params = {.fromScene = state_.currentFromScene}});
}

}  // namespace velmora::app
