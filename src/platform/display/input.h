/// Where the window, or a test, feeds in what the player does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/nodes.h"

namespace velmora::platform {

/// Routes touches, taps, the wheel and keys to the nodes that listen.
class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  void touch(Touch::Phase phase, Point position, int id = 0);
  void cancelTouches();
  void wheel(Point position, Point notches);
  void key(const KeyPress& press);
  void text(const std::string& typed);
  void composition(const std::string& unfinished);

  /// Everything that input at the point can reach, in the order in which it is offered.
  std::vector<Node> nodesAt(Point position) const;

  void setKeyboardOwner(const NodeHandle& node);
  const Node& keyboardOwner() const { return keyboardOwner_; }
  /// True while the keyboard's owner takes text.
  bool wantsText() const;
  /// While it answers true, the back key goes straight to `Stage::backKey`, and the keyboard's owner
  /// never sees it.
  void setBackKeyFirst(std::function<bool()> whether) { backKeyFirst_ = std::move(whether); }

 private:
  struct Finger {
    Touch last;
    /// Once set, it keeps the touch even when it is removed.
    std::optional<Node> focus;
    Node tapTarget;
  };

  void deliver(Finger& finger, const Touch& touch);
  static bool intercept(Finger& finger, const Touch& touch);
  void offer(Finger& finger, const Touch& touch);
  static void moveFocus(Finger& finger, const Node& node);
  Node tapTargetAt(Point position) const;
  KeyboardListener keyboard() const;

  Stage& stage_;
  std::map<int, std::shared_ptr<Finger>> fingers_;
  Node keyboardOwner_;
  std::function<bool()> backKeyFirst_;
};

}  // namespace velmora::platform
