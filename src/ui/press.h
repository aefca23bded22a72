/// How a finger works a button: by a press and a release inside it, or by a long press.
#pragma once

#include <functional>
#include <string>

#include "ui/kit.h"

namespace velmora::ui {

/// For one listener that serves several buttons.
struct PressEvent {
  enum class Phase { Press, Release };

  std::string id;
  Phase phase = Phase::Press;
};

/// Every member may be left out.
struct PressListener {
  Callback onPress;
  /// Whether the finger is down on the node, each time that changes.
  std::function<void(bool pressed)> onLook;
  Callback onRelease;
};

/// Releases when the touch ends inside the node. The node keeps touches and taps from what lies below.
void listenForPress(const Node& node, PressListener listener);

/// Releases on the 101st frame of an unbroken press, with the finger still down. Only one node of a
/// stage is held at a time.
void listenForHold(const Node& node, PressListener listener);

/// Ends a press under way without a release. The node still keeps touches from what lies below.
void stopListening(const Node& node);

}  // namespace velmora::ui
