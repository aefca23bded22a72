/*
 * Builds the purchase list for a cell: it picks the tiles still in the player's supply, sizes the
 * panel to them, fills a scrolling list and slides the panel in from the centre. Taps and closing
 * are reported through the listener, and nothing is bought here.
 */
#include "game/panels/build_panel.h"

#include "app/app_state.h"
#include "game/card/tile_view.h"
#include "game/panels/panel.h"
#include "game/places.h"
#include "platform/controls/scroll_view.h"
#include "rules/build_moves.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr double kSideMargin = 12;
constexpr double kListTop = 58;
constexpr double kListBottom = 16;
// Leaves a gap of a fifth of a tile's height between neighbours.
constexpr double kTilePitch = 1.2 * kTileHeight;
constexpr double kUnaffordableAlpha = 0.6;

}  // namespace

Group newBuildPanel(const Display& display, const std::vector<rules::Tile>& tiles,
                    const rules::PlayerData& record, Kind kind, const BuildPanelListener& listener) {
  const bool showsCards = display.kit.state.showBuildingHelp;
  std::vector<TileRef> inSupply;
  for (const rules::Tile& tile : tiles) {
    if (record.supplyOf(tile.ref()) > 0) inSupply.push_back(tile.ref());
  }
  const double wanted = kListTop + kTilePitch * static_cast<double>(inSupply.size()) + kListBottom;
  // The panel grows with the list up to the tallest size, beyond which the list scrolls.
  const Size size{kind == Kind::SEAMAN ? 204.0 : 120.0, std::min(wanted, kTallPanelHeight)};

  Group panel = display.layers.panels.group().named("buildPanel");
  makeMovable(newPanelBase(display, panel, size), panel);
  // Coordinates count from the panel's centre. At a width of 204 the list starts at -90 and is 180
  // wide, which leaves 12 on both sides.
  const Rect area{kSideMargin - size.width / 2, kListTop - size.height / 2, size.width - 2 * kSideMargin,
                  size.height - kListTop - kListBottom};
  const auto list = platform::ScrollView::create(panel, {.area = area}).named("facilityView");
  addCloseButton(display, panel, size, listener.onClose);

  // Half a pitch puts the first tile in the middle of its row.
  double y = kTilePitch / 2;
  for (const TileRef tile : inSupply) {
    const Group view = newTileView(display, list.content(), tile).at(area.width / 2, y);
    const bool affordable = rules::canPurchase(display.rules, record, tile);
    if (!affordable) view.setAlpha(kUnaffordableAlpha);
    // A tile that can't be bought is dimmed, but still answers a tap when building cards are on,
    // so that its card can be read.
    if (affordable || showsCards) {
      // The place is asked for at the tap, so it takes the scrolling into account.
      view.onTap([onTile = listener.onTile, tile, view] { onTile(tile, view.toScreen()); });
    }
    y += kTilePitch;
  }

  // The panel stops with its right edge one gap to the left of this neighbour.
  const double neighbour = showsCards ? kBuildingCardArea.left : playerCardArea(display.safeArea()).left;
  if (!showsCards) ui::pin(panel, ui::kRight);
  display.glide(panel.at(ui::kCentre.x, kTallPanelY).setAlpha(0),
                {neighbour - kGap - size.width / 2, kTallPanelY},
                {.alpha = 1, .onComplete = listener.onArrived});
  return panel;
}

}  // namespace velmora::game
