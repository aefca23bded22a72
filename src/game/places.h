/// How the screen is shared out, so that its parts stay clear of one another in a window of any shape.
#pragma once

#include "base/geometry.h"

namespace velmora::game {

inline constexpr double kBarHeight = 64;
/// Between a panel and its neighbour, or the screen's edge.
inline constexpr double kGap = 8;
/// The middle of the open sea between the two rows of city cards.
inline constexpr Point kOpenSea{620, 404};
/// The chat and the help box stay left of this, where there is room, so as to cover no city card.
inline constexpr double kCityCardsLeft = 240;
/// The tallest panels fill the canvas below the top bar.
inline constexpr double kTallPanelHeight = 666;
inline constexpr double kTallPanelY = 403;

inline constexpr double kMessageWidth = 480;
inline constexpr double kHelpBoxWidth = 320;
inline constexpr Size kPlayerCardSize{584, kTallPanelHeight};
inline constexpr Rect kBuildingCardArea = Rect::centredOn({540, kTallPanelY}, {600, kTallPanelHeight});

constexpr Rect playerCardArea(const Rect& safe) {
  return Rect::centredOn({safe.right() - kGap - kPlayerCardSize.width / 2, kTallPanelY}, kPlayerCardSize);
}

}  // namespace velmora::game
