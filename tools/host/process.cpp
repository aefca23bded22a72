/*
 * Wraps the system calls behind the server's socket limit, its orderly stop and its load figures.
 * `holdStopSignals` has to run before `askedToStop` is polled: a blocked signal stays pending
 * until it is fetched there.
 */
#include "host/process.h"

#include <malloc.h>
#include <sys/resource.h>

#include <unistd.h>

#include <csignal>
#include <fstream>

namespace velmora::host {
namespace {

sigset_t stopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

rusage usage() {
  rusage used{};
  getrusage(RUSAGE_SELF, &used);
  return used;
}

}  // namespace

void returnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void allowManySockets() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // A process may raise its soft limit up to the hard one without privileges. If the limits cannot
  // be read, they stay as they are.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void holdStopSignals() {
  const sigset_t signals = stopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

bool askedToStop() {
  const sigset_t signals = stopSignals();
  const timespec noWait{};
  // The zero timeout makes this return at once, with -1 when no signal is pending. A signal that
  // is found is consumed, so it is reported once.
  return sigtimedwait(&signals, nullptr, &noWait) > 0;
}

std::chrono::microseconds processorTime() {
  const rusage used = usage();
  return std::chrono::seconds(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
         std::chrono::microseconds(used.ru_utime.tv_usec + used.ru_stime.tv_usec);
}

double peakMegabytes() {
  constexpr double kKilobytesPerMegabyte = 1024;
  // Linux gives `ru_maxrss` in kilobytes: 51200 becomes 50.
  return static_cast<double>(usage().ru_maxrss) / kKilobytesPerMegabyte;
}

double residentMegabytes() {
  constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;
  std::ifstream statm("/proc/self/statm");
  double pages = 0;
  double resident = 0;
  // The first two fields are the total and the resident size, in pages. 2560 resident pages of
  // 4096 bytes make 10 megabytes; if the file cannot be read, the result is 0.
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

}  // namespace velmora::host
