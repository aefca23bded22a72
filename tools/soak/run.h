/// One soak run: a few apps, from the menu through one game and back.
#pragma once

#include <cstdint>

namespace velmora::soak {

/// True when somebody saw the game's end. Throws when a game stalls or its devices fall out of step.
bool playRun(std::uint64_t seed);

}  // namespace velmora::soak
