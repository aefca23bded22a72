/*
 * Builds a group with the tile's picture and, measured from the picture's top left corner, its
 * cost.
 */
#include "game/card/tile_view.h"

#include "app/asset_loader.h"

namespace velmora::game {

Group newTileView(const Display& display, const Group& parent, TileRef tile) {
  constexpr Point kCostCorner{14.5, 49};
  const rules::Tile& row = display.rules.tile(tile);
  Group view = parent.group().named(row.name);
  // The label's place follows the picture's bounds, so a left edge at -30 puts it at x = -15.5.
  const Rect picture =
      display.kit.assets.NewImage(view, numbered("tiles", number(tile.type)), tile.id, 0.5).bounds();
  display
      .label(view, std::to_string(row.cost),
             {.size = 19,
              .color = theme::darkRedColor,
              .width = 22,
              .font = theme::chatFontName,
              .embossed = false})
      .at(Point{picture.left, picture.top} + kCostCorner);
  return view;
}

}  // namespace velmora::game
