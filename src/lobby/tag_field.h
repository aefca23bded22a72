/// The field in which a game's tag is typed, to give it or to search by it.
#pragma once

#include <functional>
#include <string>

#include "ui/input_text.h"

namespace velmora::lobby {

inline ui::InputText newTagField(const ui::Kit& kit, const ui::Group& parent, double width,
                                 std::function<void(const std::string&)> onTextSubmitted) {
  return ui::newInputText(parent, {.width = width,
                                   .placeholder = "(" + kit.i10l.text("tagPlaceholderText") + ")",
                                   .fontSize = theme::messageTextFontSize + 4,
                                   .color = theme::ColorWhite,
                                   .background = theme::transparentTextBackgroundColor,
                                   .onTextSubmitted = std::move(onTextSubmitted)})
      .named("tag");
}

}  // namespace velmora::lobby
