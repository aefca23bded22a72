/// The names from the rules and the display layer that every part of the game screen uses.
#pragma once

#include "platform/display/nodes.h"
#include "rules/types.h"
#include "ui/kit.h"

namespace velmora::game {

using platform::Align;
using platform::Easing;
using platform::Group;
using platform::Image;
using platform::Node;
using platform::Shape;
using platform::Text;
using platform::Touch;
using platform::Tween;
using rules::CellRef;
using rules::GP;
using rules::Kind;
using rules::MsgType;
using rules::number;
using rules::Seat;
using rules::ShipRef;
using rules::TileRef;
using ui::Sound;

}  // namespace velmora::game
