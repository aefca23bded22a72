/// What a program that holds many sockets needs from the operating system.
#pragma once

#include <chrono>

namespace velmora::host {

/// Lifts the limit on open files as far as it may go.
void allowManySockets();

/// From here on SIGINT and SIGTERM do not end the process, but wait to be seen by `askedToStop`.
void holdStopSignals();
bool askedToStop();

std::chrono::microseconds processorTime();
double peakMegabytes();
/// What the process holds now, as the kernel counts it.
double residentMegabytes();
/// Hands back to the system the memory that the allocator keeps free, as after a crowd has gone.
void returnFreeMemory();

}  // namespace velmora::host
