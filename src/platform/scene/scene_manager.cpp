/*
 * Scene changes run here one after another. The public calls wrap their work in a step for inTurn,
 * which runs it at once or, when a step is already running, leaves it queued. A step leaves the
 * old scene, makes or revives the new one and hands both to playEffect, which ends in
 * finishEffect, now or when the time is up. There hidden_ decides what becomes of the outgoing
 * scene: listed in it, the scene is only hidden; otherwise it is destroyed. A new change first
 * finishes the running effect, so two never overlap.
 */
#include "platform/scene/scene_manager.h"

#include <stdexcept>
#include <utility>

namespace velmora::platform {
namespace {

constexpr double kZoomedOut = 0.2;

Shape addShield(const Stage& stage) {
  constexpr Size kAnyScreen{1e5, 1e5};
  return stage.sceneLayer().rect(kAnyScreen, {.fill = kTransparent}).blockInput();
}

/// How a view looks when an effect has taken it away. It zooms about the middle of the canvas.
Tween goneLook(Effect effect) {
  const double scale = effect == Effect::ZoomInOutFade ? kZoomedOut : 1;
  // Scaling works from the corner, so the corner moves to hold the centre still: at scale 0.2 a
  // centre of x = 500 puts it at 400, and 400 + 0.2 * 500 is 500 again.
  const Point corner = kCanvasCentre * (1 - scale);
  return {.x = corner.x, .y = corner.y, .scale = scale, .alpha = 0};
}

Tween normalLook() {
  return {.x = 0, .y = 0, .scale = 1, .alpha = 1};
}

void wear(const Group& view, const Tween& look) {
  view.at(look.x.value_or(0), look.y.value_or(0))
      .setScale(look.scale.value_or(1))
      .setAlpha(look.alpha.value_or(1));
}

}  // namespace

SceneManager::~SceneManager() {
  overlayShield_.remove();
  effectShield_.remove();
}

void SceneManager::add(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

void SceneManager::gotoScene(const std::string& name, SceneChange change) {
  // Checked before queueing, so that the caller gets the exception even when the step itself has
  // to wait.
  requireKnown(name);
  inTurn([this, name, change = std::move(change)] { changeScene(name, change); });
}

void SceneManager::showOverlay(const std::string& name, SceneChange change) {
  requireKnown(name);
  inTurn([this, name, change = std::move(change)] { openOverlay(name, change); });
}

void SceneManager::hideOverlay(Effect effect, Millis time) {
  inTurn([this, effect, time] { closeOverlay(effect, time); });
}

void SceneManager::removeHidden() {
  inTurn([this] {
    // With hidden_ emptied first, finishEffect no longer finds the outgoing scene there and so
    // destroys it.
    for (const auto& [name, scene] : std::exchange(hidden_, {})) {
      // The one that still shows beneath an effect goes when that ends.
      if (scene != outgoing_) destroy(scene);
    }
  });
}

void SceneManager::requireKnown(const std::string& name) const {
  if (!knows(name)) throw std::invalid_argument("there is no scene named " + name);
}

void SceneManager::inTurn(Callback step) {
  steps_.push_back(std::move(step));
  // A step stays at the front until it has returned, so a longer queue means that one is running,
  // and its loop will reach the new step too.
  if (steps_.size() > 1) return;
  try {
    for (; !steps_.empty(); steps_.pop_front()) steps_.front()();
  } catch (...) {
    // Steps still waiting are dropped with the failed one. Left in place, they would make later
    // calls queue up behind a loop that has ended.
    steps_.clear();
    throw;
  }
}

void SceneManager::changeScene(const std::string& name, SceneChange change) {
  closeOverlay(Effect::None, 0ms);
  finishEffect();
  if (change.params.fromScene.empty()) change.params.fromScene = currentName();

  const ScenePtr left = current_;
  if (left) {
    leave(*left);
    // Stored before the lookup below, so that going to the current scene finds that same scene: it
    // is left and entered again, without onCreate and without an outgoing scene.
    hidden_[left->name()] = left;
  }
  auto kept = hidden_.extract(name);
  current_ = kept ? std::move(kept.mapped()) : make(name);
  if (!kept) current_->onCreate(change.params);
  playEffect(change.effect, change.time, left == current_ ? nullptr : left, current_);
  current_->onEnter(change.params);
}

void SceneManager::openOverlay(const std::string& name, SceneChange change) {
  closeOverlay(Effect::None, 0ms);
  finishEffect();
  if (change.params.fromScene.empty()) change.params.fromScene = currentName();
  change.params.isOverlay = true;

  overlay_ = make(name);
  // Added before playEffect brings the overlay's view to the front, so the shield lies between the
  // overlay and the current scene.
  overlayShield_ = addShield(stage_);
  overlay_->onCreate(change.params);
  playEffect(change.effect, change.time, nullptr, overlay_);
  if (current_) current_->onOverlayBegan(name);
  overlay_->onEnter(change.params);
}

void SceneManager::closeOverlay(Effect effect, Millis time) {
  if (!overlay_) return;
  finishEffect();
  const ScenePtr closed = std::exchange(overlay_, nullptr);
  overlayShield_.remove();
  leave(*closed);
  playEffect(effect, time, closed, nullptr);
  if (current_) current_->onOverlayEnded(closed->name());
}

SceneManager::ScenePtr SceneManager::make(const std::string& name) {
  ScenePtr scene = factories_.at(name)();
  scene->name_ = name;
  scene->view.named(name);
  return scene;
}

void SceneManager::leave(Scene& scene) {
  scene.onExit();
  scene.timers.cancel();
  scene.timers.resume();
  scene.transitions.cancel();
  scene.transitions.resume();
}

void SceneManager::destroy(const ScenePtr& scene) {
  graveyard_.bury(scene);
  scene->onDestroy();
  scene->view.remove();
  scene->timers.cancel();
  scene->transitions.cancel();
}

void SceneManager::playEffect(Effect effect, Millis time, const ScenePtr& outgoing,
                              const ScenePtr& incoming) {
  outgoing_ = outgoing;
  if (incoming) incoming->view.show().toFront();
  if (effect == Effect::None) return finishEffect();

  // A scene comes in over the one it replaces, so that the bare window never shows between them.
  moving_ = (incoming ? incoming : outgoing)->view;
  if (incoming) wear(moving_, goneLook(effect));
  Tween tween = incoming ? normalLook() : goneLook(effect);
  tween.time = time;
  tween.easing = Easing::InOutQuad;
  effect_ = moving_.animate(std::move(tween));
  effectShield_ = addShield(stage_);
  // Goes through inTurn because finishing may call onDestroy, and a change asked for there has to
  // wait.
  effectShield_.after(time, [this] { inTurn([this] { finishEffect(); }); });
}

void SceneManager::finishEffect() {
  // The tween stops before the normal look is restored, or it could go on altering the view.
  effect_.cancel();
  effectShield_.remove();
  wear(std::exchange(moving_, {}), normalLook());

  const ScenePtr gone = std::exchange(outgoing_, nullptr);
  if (!gone) return;
  gone->view.hide();
  const auto kept = hidden_.find(gone->name());
  // Compared by pointer as well as by name, because a closed overlay may share its name with a
  // scene that is kept.
  if (kept == hidden_.end() || kept->second != gone) destroy(gone);
}

}  // namespace velmora::platform
