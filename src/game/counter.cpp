/*
 * Remembers the style beside the label, so that a later text is laid out by the same rules.
 */
#include "game/counter.h"

namespace velmora::game {

Counter::Counter(const Display& display, const Group& parent, std::string name, Point position,
                 const ui::LabelOptions& style)
    : kit_(&display.kit), style_(style), label_(display.label(parent, "0", style).at(position)) {
  label_.named(std::move(name));
}

void Counter::set(std::string text) const {
  // The label is tested first because a default counter has no kit to dereference.
  if (label_ && text != label_.text()) ui::setLabel(*kit_, label_, std::move(text), style_);
}

void Counter::setFrom(int least, int value) const {
  set(value);
  label_.setVisible(value >= least);
}

void Counter::setColor(Color color) {
  style_.color = color;
  label_.setColor(color);
}

}  // namespace velmora::game
