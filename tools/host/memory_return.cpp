/*
 * Weighs each look only against the one before it, which it then replaces.
 */
#include "host/memory_return.h"

#include <utility>

namespace velmora::host {

bool MemoryReturn::dueAfter(std::size_t connections, std::size_t heldBytes) {
  const std::size_t connectionsBefore = std::exchange(connections_, connections);
  const std::size_t heldBefore = std::exchange(heldBytes_, heldBytes);
  // Added on the left because subtracting unsigned sizes would wrap round whenever the held bytes
  // have grown.
  return connections < connectionsBefore || heldBytes + kShrunkBytes <= heldBefore;
}

}  // namespace velmora::host
