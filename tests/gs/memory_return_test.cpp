// When the host hands the memory that a crowd took back to the system.
#include "host/memory_return.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::host {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(MemoryReturnTest, GoesBackOnceAnyConnectionsHaveGoneOrTheQueuesHaveShrunkMuch) {
  struct Look {
    const char* what;
    std::size_t connections;
    std::size_t heldMiB;
    bool due;
  };
  // One object sees all nine looks, so each row is judged against what the rows before it left. A
  // fall in connections is due even by one, 41 to 40. With connections steady, 30 to 21 MiB held
  // is due, but 20 to 13 is not.
  const std::vector<Look> looks{
      {"the first look", 40, 1, false},
      {"a crowd of thirty comes", 70, 30, false},
      {"it stays", 70, 30, false},
      {"its queues are served", 70, 21, true},
      {"one more comes", 71, 21, false},
      {"the thirty go", 41, 20, true},
      {"nothing changes", 41, 20, false},
      {"one goes", 40, 20, true},
      {"the queues shrink a little", 40, 13, false},
  };
  MemoryReturn memory;
  for (const Look& look : looks)
    EXPECT_EQ(memory.dueAfter(look.connections, look.heldMiB * kMiB), look.due) << look.what;
}

}  // namespace
}  // namespace velmora::host
