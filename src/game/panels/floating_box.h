/// A panel that is filled afresh each time it is shown, and stays where the player has put it.
#pragma once

#include "game/display.h"

namespace velmora::game {

class FloatingBox {
 public:
  FloatingBox(const Display& display, std::string name);

  /// Empties the box, and returns the group for its new contents.
  Group refill() const;
  /// Puts paper and a close button round the contents, and fades in.
  void show(Size size, Point place, Callback onClose = {});
  /// The close action runs at the start of the fade. A box that is not showing does nothing.
  void close(Millis fade = 1ms);
  bool isShowing() const { return showing_; }

 private:
  const Display& display_;
  Group view_;
  Group base_;
  Group contents_;
  Callback onClose_;
  bool showing_ = false;
  bool locSetByUser_ = false;
};

}  // namespace velmora::game
