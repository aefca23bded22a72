/// What lies behind a scene: parchment, moving water, drifting lights.
#pragma once

#include <string>

#include "ui/kit.h"

namespace velmora::ui {

/// The plain picture over the whole screen, darkened with `overlay`.
Image createBG(const Kit& kit, const Group& parent, bool overlay = false);

/// Three layers of sea over the whole screen. Pausing a scene does not stop them.
Group createWaterBG(const Group& parent, bool animate);
void stopWaterBG(const Group& water);

/// The particle effect of that name, which ends with its parent.
Node addParticle(const Group& parent, const std::string& name, Point position);

}  // namespace velmora::ui
