/// Seeded chance that gives the same draws on every platform. Not for secrets: see crypto.h.
#pragma once

#include <cstdint>

namespace velmora {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next();
  /// A uniform whole number from `low` to `high`, both included.
  int between(int low, int high);
  /// A uniform number from 0 up to, but not including, 1.
  double fraction();
  /// An independent generator, so that one user's draws do not shift another's.
  Random fork() { return Random(next()); }

 private:
  std::uint64_t state_;
};

}  // namespace velmora
