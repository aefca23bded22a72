/// A number on the screen that stays inside its box however large it grows.
#pragma once

#include "game/display.h"

namespace velmora::game {

class Counter {
 public:
  Counter() = default;
  /// It starts at "0". Its node has the given name.
  Counter(const Display& display, const Group& parent, std::string name, Point position,
          const ui::LabelOptions& style);

  void set(int value) const { set(std::to_string(value)); }
  void set(std::string text) const;
  /// Shows the value only from `least` on.
  void setFrom(int least, int value) const;
  void setColor(Color color);
  const Text& label() const { return label_; }

 private:
  const ui::Kit* kit_ = nullptr;
  ui::LabelOptions style_;
  Text label_;
};

}  // namespace velmora::game
