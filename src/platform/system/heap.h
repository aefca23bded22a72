#pragma once

// Pictures come and go by the megabyte. Left to itself, the allocator keeps all the room they ever took.

namespace velmora::platform {

/// Has picture-sized blocks mapped on their own, so that they go back to the system when freed.
void tuneHeap();

/// Gives back the pages that lie free between smaller blocks.
void trimHeap();

}  // namespace velmora::platform
