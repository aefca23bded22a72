/*
 * Draws the contents of a tile's card into a group that the caller supplies: title, two rows of
 * figures, picture and description, from top to bottom. Positions count from the card's centre and
 * hang on the picture's rectangle. The buy button is added only when a purchase is passed in.
 */
#include "game/panels/building_card.h"

#include <fmt/format.h>

#include "app/asset_loader.h"
#include "game/places.h"
#include "ui/button.h"

namespace velmora::game {
namespace {

constexpr Size kCard = kBuildingCardArea.size();
constexpr double kTop = -kCard.height / 2;
// A width of 560 from -280 centres the picture, and its bottom lies 571 below the card's top.
constexpr Rect kPicture{-280, kTop + 126, 560, 445};

void addFigures(const Display& display, const Group& card, const rules::Tile& tile, int supply) {
  const auto write = [&](const std::string& name, const auto& value, Align align, double y, double share,
                         Color color = theme::fgColor) {
    // Left and right texts start from the picture's edges, so the figures line up with it. A
    // centred text ignores this value and stands at 0.
    const double edge = align == Align::Left ? kPicture.left : kPicture.right();
    display
        .label(card, fmt::format("{}: {}", name, value),
               {.size = theme::messageTextFontSize - 4,
                .color = color,
                .width = kPicture.width * share,
                .align = align,
                .font = theme::chatFontName,
                .embossed = false})
        .at(align == Align::Center ? 0 : edge, kTop + y);
  };
  constexpr double kFirstRow = 78;
  constexpr double kSecondRow = 106;
  // The shares of this row add up to 0.96 of the picture's width, about 538 of 560, so the three
  // texts can't run into each other.
  write(display.text("cost"), tile.cost, Align::Left, kFirstRow, 0.3);
  write(display.workerName(tile.type), tile.places, Align::Center, kFirstRow, 0.36);
  write(display.text("tileNum"), supply, Align::Right, kFirstRow, 0.3);
  // The effect has the whole row unless the tile requires another. It then gives way to that text:
  // 0.66 and 0.32 leave a narrow gap between them.
  write(display.text("effect"), display.text(tile.name + "Effect"), Align::Left, kSecondRow,
        tile.req ? 0.66 : 1);
  if (tile.req) {
    write(display.text("requires"), display.tileName(*tile.req), Align::Right, kSecondRow, 0.32,
          theme::redColor);
  }
}

}  // namespace

void drawBuildingCard(const Display& display, const Group& card, TileRef tile, int supply,
                      const std::optional<Purchase>& purchase) {
  const rules::Tile& row = display.rules.tile(tile);
  display.label(card, display.tileName(tile), {.size = theme::messageTitleFontSize - 4, .width = 290})
      .named("title")
      .setY(kTop + 36);
  addFigures(display, card, row, supply);
  // Both images have the same size and place, and the second is drawn over the first, so the order
  // matters.
  for (const std::string& picture : {app::illustrationId(tile), std::string("imOver")}) {
    display.kit.assets.NewImageRect(card, picture, 1, kPicture.size()).at(kPicture.centre());
  }
  // The height left under the picture, less a margin of 12. In a card 800 high the picture ends at
  // 171, so 217 remain, and the text wraps within 209 around their middle.
  const double room = kCard.height / 2 - kPicture.bottom() - 12;
  display.label(card, display.text(row.name + "Desc"), {.width = kPicture.width - 16, .wrapHeight = room - 8})
      .setY(kPicture.bottom() + room / 2);

  // Without a purchase the card only informs. With one that can't be made, the button is still
  // shown, but disabled.
  if (!purchase) return;
  ui::newDefaultButton(display.kit, card, "buyOKText", purchase->onApprove, 0.5)
      .Enable(purchase->canBuy)
      .at(kPicture.right() - 64, kTop + 38);
}

}  // namespace velmora::game
