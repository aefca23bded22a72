/*
 * Moves the node into a new group under the same parent and animates that group, not the node, in
 * two chained steps.
 */
#include "ui/extras/consume_effect.h"

namespace velmora::ui {

void consumeEffect(const Kit& kit, const Node& node) {
  constexpr Point kRise{50, -150};
  // Works out to {75, -225}, in the parent's coordinates.
  constexpr Point kGone = kRise + Point{25, -75};
  const Group carrier = node.parent().group();
  carrier.insert(node);

  const auto remove = [&state = kit.state, carrier] {
    if (state.runMode) carrier.remove();
  };
  const auto fade = [=] {
    carrier.animate({.x = kGone.x, .y = kGone.y, .alpha = 0, .time = 500ms, .onComplete = remove});
  };
  carrier.animate({.x = kRise.x, .y = kRise.y, .time = 1000ms, .onComplete = fade});
}

}  // namespace velmora::ui
