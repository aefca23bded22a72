#include "base/random.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace velmora {

// SplitMix64: a counter scrambled by two multiply-and-shift rounds.
std::uint64_t Random::next() {
  state_ += 0x9e3779b97f4a7c15;
  std::uint64_t bits = state_;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::between(int low, int high) {
  assert(low <= high);
  // With 64 bits over a span of at most 32, the remainder's bias is below one part in four billion.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::fraction() {
  constexpr int kBits = std::numeric_limits<double>::digits;
  return std::ldexp(static_cast<double>(next() >> (64 - kBits)), -kBits);
}

}  // namespace velmora
