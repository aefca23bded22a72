/// Makes scenes by name and changes between them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/graveyard.h"
#include "platform/scene/scene.h"

namespace velmora::platform {

enum class Effect { None, Fade, ZoomInOutFade };

struct SceneChange {
  Effect effect = Effect::None;
  Millis time = kDefaultTweenTime;
  SceneParams params;
};

/// A change happens at once; one asked for by a scene's hook waits until the running change is done.
/// The scenes take no input during an effect. Destroying the manager calls no hooks.
class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneManager(Stage& stage) : stage_(stage), graveyard_(stage.loop()) {}
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;
  ~SceneManager();

  void add(const std::string& name, Factory factory);
  bool knows(const std::string& name) const { return factories_.contains(name); }

  /// Hides any overlay, leaves the current scene and enters the named one, made first if need be.
  /// Throws std::invalid_argument for an unknown name.
  void gotoScene(const std::string& name, SceneChange change = {});
  /// Opens a fresh scene over the current one, which takes no input meanwhile. It replaces any other.
  void showOverlay(const std::string& name, SceneChange change = {});
  void hideOverlay(Effect effect = Effect::None, Millis time = kDefaultTweenTime);
  /// Removes every scene that has been left, so that its next visit builds it afresh.
  void removeHidden();

  /// Null when there is none.
  Scene* current() const { return current_.get(); }
  Scene* overlay() const { return overlay_.get(); }
  /// Empty when there is none.
  std::string currentName() const { return current_ ? current_->name() : std::string(); }
  std::string overlayName() const { return overlay_ ? overlay_->name() : std::string(); }

 private:
  using ScenePtr = std::shared_ptr<Scene>;

  void inTurn(Callback step);
  void requireKnown(const std::string& name) const;
  void changeScene(const std::string& name, SceneChange change);
  void openOverlay(const std::string& name, SceneChange change);
  void closeOverlay(Effect effect, Millis time);
  ScenePtr make(const std::string& name);
  static void leave(Scene& scene);
  void destroy(const ScenePtr& scene);
  void playEffect(Effect effect, Millis time, const ScenePtr& outgoing, const ScenePtr& incoming);
  void finishEffect();

  Stage& stage_;
  std::map<std::string, Factory> factories_;
  ScenePtr current_;
  ScenePtr overlay_;
  Shape overlayShield_;
  std::map<std::string, ScenePtr> hidden_;

  /// The running effect.
  ScenePtr outgoing_;
  Group moving_;
  Shape effectShield_;
  Transition effect_;

  /// The running change and those that wait for it.
  std::deque<Callback> steps_;
  Graveyard graveyard_;
};

}  // namespace velmora::platform
