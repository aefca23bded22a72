/// What alerts and the activity indicator share: their colours, and the shade that they stand on.
#pragma once

#include "platform/display/nodes.h"

namespace velmora::platform::look {

inline constexpr Color kParchment{0.909, 0.855, 0.749};
inline constexpr Color kInk{0.176, 0.157, 0.157};
inline constexpr Color kTeal{0.161, 0.29, 0.357};
inline constexpr Color kLightTeal{0.2, 0.373, 0.455};
inline constexpr Color kDarkTeal{0.09, 0.196, 0.235};
inline constexpr Color kGold{0.961, 0.863, 0.4};
inline constexpr Color kOldGold{0.72, 0.56, 0.22};

/// A group at the centre of the native layer, on a shade that takes all input and follows the window.
Group modalGroup(Stage& stage, double shadeOpacity);

}  // namespace velmora::platform::look
