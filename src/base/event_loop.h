/// The one thread's clock and its delayed and repeating calls.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;
using Callback = std::function<void()>;

class Timer;

/// Runs callbacks in the order in which they fall due. It must outlive its timers.
class EventLoop {
 public:
  /// A virtual clock never sleeps: waiting jumps straight to the next timer.
  enum class Clock { Real, Virtual };
  using ErrorHandler = std::function<void(const std::exception&)>;

  explicit EventLoop(Clock clock);
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;
  ~EventLoop();

  bool isVirtual() const { return clock_ == Clock::Virtual; }
  /// Time since the loop was made.
  Millis now() const;
  /// Whole seconds since 1970. A virtual clock starts on 2026-01-01 at noon, UTC.
  std::int64_t unixTime() const;

  [[nodiscard]] Timer after(Millis delay, Callback callback);
  [[nodiscard]] Timer every(Millis period, Callback callback);

  /// Runs what is due, without waiting.
  void runDue();
  /// How long until the next timer, or nothing when none is running.
  std::optional<Millis> timeToNextTimer() const;
  /// Lets the time pass, running whatever falls due.
  void advance(Millis span);
  /// Lets time pass until `done` holds. False when `limit` ran out first.
  bool runUntil(const std::function<bool()>& done, Millis limit);

  /// With a handler, an exception that leaves a callback goes to it and the loop carries on.
  void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
  /// Calls at once, under the error handler: for events that come from outside the loop.
  void dispatch(const Callback& callback) const;

  /// For measurements: it is told how late each timer's call begins.
  void setLatenessObserver(std::function<void(Millis)> observer) { latenessObserver_ = std::move(observer); }

 private:
  friend class Timer;
  struct Task;
  using Queue = std::multimap<Millis, std::shared_ptr<Task>>;

  Timer start(Millis delay, std::optional<Millis> period, Callback callback);
  void schedule(const std::shared_ptr<Task>& task, Millis due);
  void unschedule(Task& task);
  void runFirst();
  void waitUntil(Millis time);

  Clock clock_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  Millis virtualNow_{0};
  Queue queue_;
  ErrorHandler errorHandler_;
  std::function<void(Millis)> latenessObserver_;
};

/// Owns one delayed or repeating call. Destroying or reassigning it cancels the call, which is safe
/// from inside the call itself.
class Timer {
 public:
  Timer() = default;
  Timer(Timer&& other) noexcept = default;
  Timer& operator=(Timer&& other) noexcept;
  ~Timer() { cancel(); }

  /// True while a call is still to come, also when paused.
  bool active() const;
  void cancel();
  void pause();
  void resume();

 private:
  friend class EventLoop;
  explicit Timer(std::shared_ptr<EventLoop::Task> task) : task_(std::move(task)) {}

  std::shared_ptr<EventLoop::Task> task_;
};

/// Owns any number of timers that pause, resume and end together.
class Timers {
 public:
  explicit Timers(EventLoop& loop) : loop_(loop) {}

  void after(Millis delay, Callback callback);
  void every(Millis period, Callback callback);

  /// Timers started during the pause wait for `resume` too.
  void pause();
  void resume();
  void cancel();

 private:
  void keep(Timer timer);

  EventLoop& loop_;
  std::vector<Timer> timers_;
  bool paused_ = false;
};

}  // namespace velmora
