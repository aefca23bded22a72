#include "platform/system/heap.h"

#include <malloc.h>

namespace velmora::platform {

void tuneHeap() {
  constexpr int kLargeBlock = 512 * 1024;
  ::mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  // The graphics driver takes and frees a few megabytes on every frame, which are cheaper kept.
  constexpr int kKeptFree = 8 * 1024 * 1024;
  ::mallopt(M_TRIM_THRESHOLD, kKeptFree);
}

void trimHeap() {
  ::malloc_trim(0);
}

}  // namespace velmora::platform
