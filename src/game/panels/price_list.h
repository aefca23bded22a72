/// The price list: what each good earns, and how prices and shipping costs come about.
#pragma once

#include "game/display.h"

namespace velmora::game {

/// Opens it in place of one that is already open. Its node is named "tradeTable".
void showTradeTable(const Display& display);

}  // namespace velmora::game
