/// The face of the building card: a tile's illustration, its figures and its description.
#pragma once

#include <optional>

#include "game/display.h"

namespace velmora::game {

/// Gives the card a buy button.
struct Purchase {
  bool canBuy = false;
  Callback onApprove;
};

/// `supply` is how many of the tile a seat may build in this game.
void drawBuildingCard(const Display& display, const Group& card, TileRef tile, int supply,
                      const std::optional<Purchase>& purchase);

}  // namespace velmora::game
