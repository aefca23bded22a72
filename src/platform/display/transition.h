/// Animations of a node's properties, and their owners.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event_loop.h"

namespace velmora::platform {

class NodeHandle;
struct Animation;

enum class Easing { Linear, InQuad, OutQuad, InOutQuad, InOutSine, OutCubic, OutBack };

/// The eased value of a fraction from 0 to 1.
double ease(Easing easing, double fraction);

inline constexpr Millis kDefaultTweenTime = 500ms;

/// The values that a node is to reach, and how. Name the members in the order below.
///
/// An animation ends with its node. When it begins, it takes its properties away from those already
/// running on the node; one that is left with none is cancelled. A cancelled one never completes.
struct Tween {
  std::optional<double> x;
  std::optional<double> y;
  /// Both axes.
  std::optional<double> scale;
  std::optional<double> scaleX;
  std::optional<double> scaleY;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width;
  std::optional<double> height;
  std::optional<double> exposure;
  /// The offset of a tiled fill, in tiles.
  std::optional<double> fillX;
  std::optional<double> fillY;

  Millis time = kDefaultTweenTime;
  Millis delay{0};
  Easing easing = Easing::Linear;
  /// How long each step may wait to be shown. Slow, endless motion needs no frame of its own.
  Millis pace{0};
  std::string tag;
  /// Removes the node at the end, before `onComplete`.
  bool thenRemove = false;
  /// Gets the eased fraction on every frame, for whatever is no property.
  std::function<void(double)> onUpdate;
  Callback onComplete;
};

/// Refers to one animation, without owning it.
class Transition {
 public:
  Transition() = default;
  explicit Transition(std::weak_ptr<Animation> animation) : animation_(std::move(animation)) {}

  /// True until it has completed or been cancelled, also when paused.
  bool active() const;
  bool hasTag(const std::string& tag) const;
  void pause() const;
  void resume() const;
  void cancel() const;

 private:
  std::weak_ptr<Animation> animation_;
};

/// Owns any number of animations that pause, resume and end together.
class Transitions {
 public:
  Transitions() = default;
  Transitions(const Transitions&) = delete;
  Transitions& operator=(const Transitions&) = delete;
  ~Transitions() { cancel(); }

  Transition to(const NodeHandle& node, Tween tween);

  /// Animations started during the pause wait for `resume` too.
  void pause();
  void resume();
  void cancel();

  void pause(const std::string& tag);
  void resume(const std::string& tag);
  void cancel(const std::string& tag);

 private:
  std::vector<Transition> transitions_;
  bool paused_ = false;
};

}  // namespace velmora::platform
