/// The draws that a soak run is made of.
#pragma once

#include <array>

#include "base/geometry.h"
#include "base/random.h"

namespace velmora::soak {

inline constexpr std::array kWindowShapes{Size{1024, 768}, Size{1280, 720}, Size{1680, 720}};

inline bool oneIn(Random& random, int times) {
  return random.between(1, times) == 1;
}

template <class Choices>
const auto& oneOf(Random& random, const Choices& choices) {
  return choices[static_cast<std::size_t>(random.between(0, static_cast<int>(choices.size()) - 1))];
}

}  // namespace velmora::soak
