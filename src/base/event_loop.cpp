#include "base/event_loop.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace velmora {
namespace {

constexpr std::chrono::seconds kVirtualEpoch{1'767'268'800};

}  // namespace

struct EventLoop::Task {
  EventLoop& loop;
  Callback callback;
  std::optional<Millis> period;
  std::optional<Queue::iterator> place;
  std::optional<Millis> leftAtPause;
};

EventLoop::EventLoop(Clock clock) : clock_(clock) {}

EventLoop::~EventLoop() {
  while (!queue_.empty()) {
    const auto task = queue_.begin()->second;
    unschedule(*task);
  }
}

Millis EventLoop::now() const {
  if (isVirtual()) return virtualNow_;
  return std::chrono::floor<Millis>(std::chrono::steady_clock::now() - start_);
}

std::int64_t EventLoop::unixTime() const {
  using std::chrono::floor;
  using std::chrono::seconds;
  if (isVirtual()) return floor<seconds>(kVirtualEpoch + virtualNow_).count();
  return floor<seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Timer EventLoop::after(Millis delay, Callback callback) {
  return start(std::max(delay, 0ms), std::nullopt, std::move(callback));
}

Timer EventLoop::every(Millis period, Callback callback) {
  period = std::max(period, 1ms);
  return start(period, period, std::move(callback));
}

void EventLoop::runDue() {
  const Millis time = now();
  while (!queue_.empty() && queue_.begin()->first <= time) runFirst();
}

std::optional<Millis> EventLoop::timeToNextTimer() const {
  if (queue_.empty()) return std::nullopt;
  return std::max(queue_.begin()->first - now(), 0ms);
}

void EventLoop::advance(Millis span) {
  runUntil([] { return false; }, span);
}

bool EventLoop::runUntil(const std::function<bool()>& done, Millis limit) {
  const Millis end = now() + limit;
  while (!done()) {
    if (queue_.empty() || queue_.begin()->first > end) {
      waitUntil(end);
      return done();
    }
    waitUntil(queue_.begin()->first);
    runDue();
  }
  return true;
}

void EventLoop::dispatch(const Callback& callback) const {
  if (!errorHandler_) return callback();
  try {
    callback();
  } catch (const std::exception& error) {
    errorHandler_(error);
  }
}

Timer EventLoop::start(Millis delay, std::optional<Millis> period, Callback callback) {
  auto task = std::make_shared<Task>(Task{*this, std::move(callback), period});
  schedule(task, now() + delay);
  return Timer(std::move(task));
}

void EventLoop::schedule(const std::shared_ptr<Task>& task, Millis due) {
  task->place = queue_.emplace(due, task);
}

void EventLoop::unschedule(Task& task) {
  if (const auto place = std::exchange(task.place, std::nullopt)) queue_.erase(*place);
}

void EventLoop::runFirst() {
  // The copy keeps the callback alive should it cancel its own timer.
  const auto [due, task] = *queue_.begin();
  unschedule(*task);
  if (latenessObserver_) latenessObserver_(now() - due);
  if (const auto period = task->period) {
    // Beats missed during a stall are dropped rather than run in a burst.
    const auto missed = (now() - due) / *period;
    schedule(task, due + (missed + 1) * *period);
  }
  dispatch(task->callback);
}

void EventLoop::waitUntil(Millis time) {
  if (isVirtual()) {
    virtualNow_ = std::max(virtualNow_, time);
  } else {
    std::this_thread::sleep_until(start_ + time);
  }
}

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    cancel();
    task_ = std::move(other.task_);
  }
  return *this;
}

bool Timer::active() const {
  return task_ && (task_->place || task_->leftAtPause);
}

void Timer::cancel() {
  const auto task = std::exchange(task_, nullptr);
  if (task && task->place) task->loop.unschedule(*task);
}

void Timer::pause() {
  if (!task_ || !task_->place) return;
  task_->leftAtPause = std::max((*task_->place)->first - task_->loop.now(), 0ms);
  task_->loop.unschedule(*task_);
}

void Timer::resume() {
  if (!task_) return;
  if (const auto left = std::exchange(task_->leftAtPause, std::nullopt)) {
    task_->loop.schedule(task_, task_->loop.now() + *left);
  }
}

void Timers::after(Millis delay, Callback callback) {
  keep(loop_.after(delay, std::move(callback)));
}

void Timers::every(Millis period, Callback callback) {
  keep(loop_.every(period, std::move(callback)));
}

void Timers::pause() {
  paused_ = true;
  for (Timer& timer : timers_) timer.pause();
}

void Timers::resume() {
  paused_ = false;
  for (Timer& timer : timers_) timer.resume();
}

void Timers::cancel() {
  paused_ = false;
  timers_.clear();
}

void Timers::keep(Timer timer) {
  if (timers_.size() == timers_.capacity()) {
    std::erase_if(timers_, [](const Timer& kept) { return !kept.active(); });
  }
  if (paused_) timer.pause();
  timers_.push_back(std::move(timer));
}

}  // namespace velmora
