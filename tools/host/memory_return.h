/// When a server hands the memory that its allocator keeps free back to the system.
#pragma once

#include <cstddef>

namespace velmora::host {

/// Looked at every few seconds. Memory goes back once connections have gone, however few: what they took is
/// free then, and the allocator would keep it. It goes back too when the send queues and unfinished lines
/// have shrunk by `kShrunkBytes`, as after a crowd that stays has been served. A server whose load holds
/// steady hands nothing back and pays nothing for it.
class MemoryReturn {
 public:
  static constexpr std::size_t kShrunkBytes = std::size_t{8} << 20;

  /// Whether memory should go back now, given what the server holds.
  bool dueAfter(std::size_t connections, std::size_t heldBytes);

 private:
  std::size_t connections_ = 0;
  std::size_t heldBytes_ = 0;
};

}  // namespace velmora::host
