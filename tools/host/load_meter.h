/// Prints what the server costs, as one JSON line for each period.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>

#include "base/event_loop.h"
#include "gs/server/varkon_gs.h"

namespace velmora::host {

class LoadMeter {
 public:
  LoadMeter(EventLoop& loop, const gs::VarkonGS& server, Millis period);
  LoadMeter(const LoadMeter&) = delete;
  LoadMeter& operator=(const LoadMeter&) = delete;
  ~LoadMeter();

 private:
  void report();
  Millis latenessOf(double shareOfPolls) const;

  EventLoop& loop_;
  const gs::VarkonGS& server_;
  Millis period_;
  std::chrono::microseconds processorTimeBefore_;
  /// Nearly every timer of a server is a connection's poll.
  std::map<Millis, std::int64_t> pollsByLateness_;
  std::int64_t polls_ = 0;
  Timer timer_;
};

}  // namespace velmora::host
