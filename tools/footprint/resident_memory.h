/// How much memory this process holds.
#pragma once

#include <unistd.h>

#include <fstream>

namespace velmora::footprint {

inline double residentMegabytes() {
  double mappedPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace velmora::footprint
