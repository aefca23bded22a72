/// Where everything lies on a player card, measured from its centre.
#pragma once

#include "game/places.h"
#include "game/vocabulary.h"

namespace velmora::game::card {

inline constexpr double kTop = -kPlayerCardSize.height / 2;
inline constexpr double kColumnPitch = 87;
inline constexpr int kColumns = 6;
inline constexpr double kWidth = kColumnPitch * kColumns;
inline constexpr double kLeft = -kWidth / 2;
inline constexpr double kRowPitch = 68;

inline constexpr double kHeaderY = kTop + 32;
inline constexpr Rect kIdleRow{kLeft + 2, kTop + 58, kWidth - 4, 54};
inline constexpr double kGoodsSide = 46;
/// How far a heading stands above what it heads.
inline constexpr double kHeadingRise = 10;

/// The cell that holds a good's picture and its count.
Rect goodsCell(GP good);
Point goodsIconPlace(GP good);
Rect facilityCell(CellRef cell);

}  // namespace velmora::game::card
