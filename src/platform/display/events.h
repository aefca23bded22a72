/// What fingers, the wheel and the keyboard report. Positions are in screen coordinates.
#pragma once

#include <functional>
#include <string>

#include "base/event_loop.h"
#include "base/geometry.h"

namespace velmora::platform {

struct Touch {
  enum class Phase { Began, Moved, Ended, Cancelled };

  bool began() const { return phase == Phase::Began; }
  bool moved() const { return phase == Phase::Moved; }
  bool ended() const { return phase == Phase::Ended; }
  /// Ended or cancelled.
  bool finished() const { return ended() || phase == Phase::Cancelled; }
  /// How far the finger is from where it came down.
  Point offset() const { return position - start; }

  Phase phase = Phase::Began;
  Point position;
  Point start;
  /// Tells fingers apart. The mouse is 0.
  int id = 0;
  Millis time{0};
};

/// True when it has handled the touch.
using TouchListener = std::function<bool(const Touch&)>;
/// Gets the notches turned: y is positive away from the user (towards a list's top), x to the right.
using WheelListener = std::function<void(Point notches)>;

/// `Back` is the device's back key, or Escape. Pasted text arrives as typed text.
enum class Key {
  Back,
  Enter,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  SelectAll,
  Copy,
  Cut
};

struct KeyPress {
  Key key = Key::Back;
  bool shift = false;
  bool control = false;
};

/// The one owner of the keyboard. Every member may be left out.
struct KeyboardListener {
  /// True when it has used the key. An unused `Back` goes on to `Stage::backKey`.
  std::function<bool(const KeyPress&)> onKey;
  /// Typed or pasted. The input method runs only for a listener that has this member.
  std::function<void(const std::string&)> onText;
  /// The input method's unfinished text; empty when it is done.
  std::function<void(const std::string&)> onComposition;
  /// The keyboard was released or taken by another node. Not called when the owner is removed.
  Callback onLost;
};

}  // namespace velmora::platform
