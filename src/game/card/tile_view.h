/// A tile as the player card and the build panel show it: its picture, with its cost in the corner.
#pragma once

#include "game/display.h"

namespace velmora::game {

inline constexpr double kTileHeight = 64;

/// Its node has the tile's name.
Group newTileView(const Display& display, const Group& parent, TileRef tile);

}  // namespace velmora::game
