/// The list of tiles that the player may buy for an empty cell.
#pragma once

#include <functional>

#include "game/display.h"
#include "rules/player_data.h"

namespace velmora::game {

struct BuildPanelListener {
  /// Also gets where the tile stands on the screen.
  std::function<void(TileRef tile, Point place)> onTile;
  Callback onClose;
  Callback onArrived;
};

/// Slides in beside the player card, or beside where the building card will open. Its node is named
/// "buildPanel", and each tile in it by the tile's name.
Group newBuildPanel(const Display& display, const std::vector<rules::Tile>& tiles,
                    const rules::PlayerData& record, Kind kind, const BuildPanelListener& listener);

}  // namespace velmora::game
