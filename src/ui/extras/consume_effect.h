/// Shows that a thing has been used up: it floats away and fades.
#pragma once

#include "ui/kit.h"

namespace velmora::ui {

/// At the end the node is removed, if a game is still running.
void consumeEffect(const Kit& kit, const Node& node);

}  // namespace velmora::ui
