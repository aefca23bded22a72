/*
 * Counts the loop's lateness through an observer and, once per period, prints it together with the
 * server's and the process's figures. The counts start afresh after each line, whereas processor
 * time is a running total of which the difference is printed.
 */
#include "host/load_meter.h"

#include <fmt/core.h>

#include <utility>

#include "host/process.h"

namespace velmora::host {
namespace {

constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

}  // namespace

LoadMeter::LoadMeter(EventLoop& loop, const gs::VarkonGS& server, Millis period)
    : loop_(loop),
      server_(server),
      period_(period),
      processorTimeBefore_(processorTime()),
      timer_(loop.every(period, [this] { report(); })) {
  loop_.setLatenessObserver([this](Millis lateness) {
    ++pollsByLateness_[lateness];
    ++polls_;
  });
}

LoadMeter::~LoadMeter() {
  // The observer captures `this`, so the loop must let go of it before the meter is gone.
  loop_.setLatenessObserver({});
}

void LoadMeter::report() {
  const auto before = std::exchange(processorTimeBefore_, processorTime());
  // 500 ms of processor time in a period of 2 s gives 0.25. Several busy threads can bring it
  // above 1.
  const double cores = std::chrono::duration<double>(processorTimeBefore_ - before) / period_;
  gs::printLine(fmt::format(
      R"({{"connections":{},"games":{},"cores":{:.3f},"peak_mb":{:.1f},"rss_mb":{:.1f},"line_mb":{:.1f},"queue_mb":{:.1f},"polls":{},"late_p99_ms":{},"late_max_ms":{}}})",
      server_.getClientCount(), server_.getGameCount(), cores, peakMegabytes(), residentMegabytes(),
      static_cast<double>(server_.getHeldLineBytes()) / kBytesPerMegabyte,
      static_cast<double>(server_.getQueuedBytes()) / kBytesPerMegabyte, polls_, latenessOf(0.99).count(),
      latenessOf(1).count()));
  pollsByLateness_.clear();
  polls_ = 0;
}

Millis LoadMeter::latenessOf(double shareOfPolls) const {
  std::int64_t counted = 0;
  for (const auto& [lateness, polls] : pollsByLateness_) {
    counted += polls;
    // The map runs from the least late upwards. Of 200 polls, a share of 0.99 needs 198: with 197
    // at 0 ms, 2 at 1 ms and 1 at 9 ms the answer is 1 ms. A share of 1 gives the maximum.
    if (static_cast<double>(counted) >= shareOfPolls * static_cast<double>(polls_)) return lateness;
  }
  return 0ms;
}

}  // namespace velmora::host
