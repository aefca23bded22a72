/*
 * Turns touches on a node into press, look and release callbacks. A plain press keeps its state in
 * its own touch handler, while long presses share one Hold attached to the stage's root, so a new
 * one ends the one before. The Hold counts frames and fires the release itself.
 */
#include "ui/press.h"

namespace velmora::ui {
namespace {

constexpr int kHoldFrames = 100;

template <class Function, class... Args>
void callIfSet(const Function& function, Args... args) {
  if (function) function(args...);
}

bool isInside(const Node& node, const Touch& touch) {
  return node.screenBounds().contains(touch.position);
}

/// The one long press of a stage.
class Hold {
 public:
  static Hold& of(const platform::Stage& stage) {
    Hold* hold = stage.root().attached<Hold>();
    return hold != nullptr ? *hold : *stage.root().attach<Hold>();
  }

  bool isOn(const Node& node) const { return node_ == node; }

  // Ending first tells the earlier node to look unpressed before the new one takes over.
  void begin(const Node& node, const PressListener& listener) {
    end();
    node_ = node;
    listener_ = listener;
    frames_ = 0;
    everyFrame_ = node.stage().onFrame([this](Millis) { countFrame(); });
    callIfSet(listener.onLook, true);
    callIfSet(listener.onPress);
  }

  void end() {
    everyFrame_.cancel();
    // State is emptied before the callback runs, so a nested call to end finds no node and does
    // not report twice.
    const PressListener listener = std::exchange(listener_, {});
    if (std::exchange(node_, {})) callIfSet(listener.onLook, false);
  }

 private:
  void countFrame() {
    if (!node_.showing()) return end();
    if (++frames_ <= kHoldFrames) return;
    // Copied out because end empties the listener.
    const Callback onRelease = listener_.onRelease;
    end();
    callIfSet(onRelease);
  }

  Node node_;
  PressListener listener_;
  int frames_ = 0;
  Subscription everyFrame_;
};

}  // namespace

void listenForPress(const Node& node, PressListener listener) {
  node.onTap([] {}).onTouch([node, listener = std::move(listener), down = false](const Touch& touch) mutable {
    // A touch that began elsewhere and slid in is ignored.
    if (!touch.began() && !down) return true;
    down = !touch.finished();
    const bool inside = isInside(node, touch);
    callIfSet(listener.onLook, down && inside);
    if (touch.began()) callIfSet(listener.onPress);
    if (touch.ended() && inside) callIfSet(listener.onRelease);
    return true;
  });
}

void listenForHold(const Node& node, PressListener listener) {
  node.onTap([] {}).onTouch([node, listener = std::move(listener)](const Touch& touch) {
    Hold& hold = Hold::of(node.stage());
    if (touch.began()) {
      // Only a new touch begins a hold, so a finger that slides out and back in does not resume
      // it.
      hold.begin(node, listener);
    } else if (hold.isOn(node) && (touch.finished() || !isInside(node, touch))) {
      hold.end();
    }
    return true;
  });
}

void stopListening(const Node& node) {
  if (!node) return;
  if (Hold& hold = Hold::of(node.stage()); hold.isOn(node)) hold.end();
  node.blockInput();
}

}  // namespace velmora::ui
