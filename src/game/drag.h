/// Dragging a playing piece: it follows the finger, and snaps into place or goes back.
#pragma once

#include <functional>

#include "game/display.h"

namespace velmora::game {

struct Drag {
  /// Asked when the piece is pressed, and again when it is let go.
  std::function<bool()> allowed;
  /// Optional.
  Callback onPick;
  /// Gets the piece's place on the screen and how far it has come. True when that made a move.
  std::function<bool(Point place, double distance)> drop;
  /// Sends the piece to wherever it now belongs, whether or not it made a move.
  Callback settle;
};

void makeDraggable(const Display& display, const Node& piece, Drag drag);

}  // namespace velmora::game
