/// The path follower, which moves a sprite along the points of a route.
#pragma once

#include <vector>

#include "game/display.h"

namespace velmora::game {

/// Takes `sprite` to the first point, then along the rest at one speed, which the first leg sets. `hull`,
/// which faces left, is mirrored to face its course. A path without points is over at once.
void follow(const Display& display, const Node& sprite, const Node& hull, std::vector<Point> points,
            Callback onComplete);

}  // namespace velmora::game
