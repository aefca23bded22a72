/// The base of every panel of the game: framed paper with a soft shadow, centred on its group's origin.
#pragma once

#include "game/display.h"

namespace velmora::game {

/// Returns the paper, which keeps touches from whatever lies below.
Shape newPanelBase(const Display& display, const Group& panel, Size size);
void addShadow(const Group& panel, Size size);
/// Dragging `grip` moves the panel, though never off the screen or over the top bar, and a window that
/// shrinks never leaves it there. `onPlaced` tells that the player has chosen another place for it.
void makeMovable(const Node& grip, const Group& panel, Callback onPlaced = {});

/// In the top left corner, named "close".
void addCloseButton(const Display& display, const Group& panel, Size size, Callback onRelease);
/// Along the top, between the corners.
Text addTitle(const Display& display, const Group& panel, Size size, std::string title);
/// A wrapped text whose top left corner is that of the box. No line of it opens with a number.
Text addParagraph(const Display& display, const Group& panel, std::string text, Rect box,
                  ui::LabelOptions style);

}  // namespace velmora::game
