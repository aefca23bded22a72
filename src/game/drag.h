/// Dragging a playing piece: it follows the finger, and snaps into place or goes back.
#pragma once

#include <functional>
#include <optional>

#include "game/display.h"

namespace velmora::game {

/// How long a piece takes to change its size when it is picked up.
inline constexpr Millis kPickUpTime = 100ms;

struct Drag {
  /// Asked at every event of the touch. A piece that may no longer move slips from the finger.
  std::function<bool()> allowed;
  std::optional<Sound> pickSound = Sound::partPick;
  /// Optional.
  Callback onPick;
  /// Gets the piece's place on the screen and how far it has come. True when that made a move.
  std::function<bool(Point place, double distance)> drop;
  /// Sends the piece to wherever it now belongs, whether or not it made a move.
  Callback settle;
};

void makeDraggable(const Display& display, const Node& piece, Drag drag);

}  // namespace velmora::game
