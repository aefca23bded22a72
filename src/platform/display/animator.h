/// The frame clock of a stage and the animations that it drives.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/event_loop.h"
#include "base/signal.h"
#include "platform/display/transition.h"

namespace velmora::platform {

class Animator;
struct Element;

struct Animation {
  enum class State { Delayed, Running, Over };

  struct Track {
    /// Into the node.
    double* value = nullptr;
    double from = 0;
    double to = 0;
  };

  Animator& animator;
  /// Alive unless the animation is over.
  Element& element;
  Tween tween;
  /// When it begins, or began. A pause moves it on.
  Millis start{0};
  std::optional<Millis> pausedAt;
  State state = State::Delayed;
  std::vector<Track> tracks;
};

/// The clock stands still unless an animation or a listener needs it.
class Animator {
 public:
  explicit Animator(EventLoop& loop) : loop_(loop) {}

  Transition start(Element& element, Tween tween);
  Subscription onFrame(std::function<void(Millis)> listener);
  Subscription onNextFrame(std::function<void(Millis)> listener);
  /// Makes sure that there is a next frame.
  void wake();

  Millis now() const { return loop_.now(); }
  Millis period() const { return period_; }
  void setPeriod(Millis period);

 private:
  void runFrame();
  void begin(Animation& animation);
  void advance(Animation& animation, Millis now);
  bool isNeeded() const;

  EventLoop& loop_;
  Millis period_ = 16ms;
  Millis lastFrame_{0};
  Timer clock_;
  /// In the order in which they were started.
  std::vector<std::shared_ptr<Animation>> animations_;
  Signal<Millis> frame_;
};

}  // namespace velmora::platform
