/// The three pages that set the scene for a player who has never started a game.
#pragma once

#include "platform/scene/scene.h"
#include "ui/kit.h"

namespace velmora::screens {

/// Covers the screen with a node named "story". Each tap turns a page; after the last it fades away.
void showIntroStory(const ui::Kit& kit, platform::Scene& scene, const ui::Group& parent, bool onIPad,
                    Callback onDone);

}  // namespace velmora::screens
