/// The pirate's move: the token that its holder drags onto a rival's ship, and the figure that stays aboard.
#pragma once

#include "game/table.h"

namespace velmora::game {

class PiratePhase {
 public:
  explicit PiratePhase(Table& table) : table_(table), match_(table.match), display_(table.display) {}

  void begin();
  void play(const rules::PiratePlaced& message);
  /// Takes back a token that was not dropped.
  void end();

 private:
  void handOverToken(Seat holder);
  void makeTokenDraggable();
  bool dropToken(Point place);

  Table& table_;
  Match& match_;
  const Display& display_;
  Image token_;
};

}  // namespace velmora::game
