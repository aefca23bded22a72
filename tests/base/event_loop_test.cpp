/*
 * Tests timers, signals and guarded callbacks on a virtual clock, where time passes when a test
 * advances the loop and no test has to wait. Each callback adds a letter to `calls`, so one string
 * shows what ran, how often and in which order.
 */
#include "base/event_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "base/lifetime.h"
#include "base/signal.h"

namespace velmora {
namespace {

struct Loop : testing::Test {
  Callback note(char letter) {
    return [this, letter] { calls += letter; };
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  std::string calls;
};

TEST_F(Loop, RunsTimersByDueTimeThenByAge) {
  const Timer late = loop.after(250ms, note('c'));
  const Timer beat = loop.every(100ms, note('a'));
  const Timer tie = loop.after(100ms, note('b'));
  // At 100 ms the repeating timer and `tie` are both due, and the older runs first: "ab". Then
  // come "a" at 200, "c" at 250 and "a" at 300, as the end of the advance is included.
  loop.advance(300ms);
  EXPECT_EQ(calls, "abaca");
  EXPECT_FALSE(late.active());
  EXPECT_TRUE(beat.active());
}

TEST_F(Loop, ATimerEndsWithItsHandleEvenInsideItsOwnCall) {
  { const Timer dropped = loop.after(10ms, note('x')); }
  Timer beat;
  // The callback cancels its own timer and then reads what it captured, so the callable has to
  // live until the call returns. A string of 64 letters normally lies on the heap, where reading
  // it too late can be noticed.
  beat = loop.every(10ms, [&, letter = std::string(64, 'a')] {
    beat.cancel();
    calls += letter.front();
  });
  loop.advance(1s);
  EXPECT_EQ(calls, "a");
}

TEST_F(Loop, PausedTimersKeepTheTimeTheyHadLeft) {
  Timers timers(loop);
  timers.after(100ms, note('a'));
  loop.advance(60ms);
  timers.pause();
  timers.after(50ms, note('b'));
  loop.advance(1h);
  // The first timer has 100 - 60 = 40 ms left and the one added during the pause its full 50.
  // After 39 ms neither is due; 11 ms later both have run.
  timers.resume();
  loop.advance(39ms);
  EXPECT_EQ(calls, "");
  loop.advance(11ms);
  EXPECT_EQ(calls, "ab");
}

TEST_F(Loop, CarriesOnAfterAHandledError) {
  loop.setErrorHandler([&](const std::exception& error) { calls += error.what(); });
  const Timer thrower = loop.after(1ms, [] { throw std::runtime_error("!"); });
  const Timer next = loop.after(2ms, note('a'));
  EXPECT_TRUE(loop.runUntil([&] { return calls == "!a"; }, 1s));
  // The wait ends as soon as the condition holds, not at its limit of a second.
  EXPECT_EQ(loop.now(), 2ms);
}

TEST_F(Loop, ListenersMayChangeTheSignalWhileItEmits) {
  auto signal = std::make_unique<Signal<>>();
  Subscription removed;
  Subscription added;
  const Subscription first = signal->once([&] {
    calls += 'a';
    removed.cancel();
    // A listener added during a call waits for the next one. There it destroys the signal, so
    // emit() must stop without touching it again: "y" is not reached, and the subscriptions
    // outlive their signal.
    added = signal->on([&] { signal.reset(); });
  });
  removed = signal->on(note('x'));
  const Subscription kept = signal->on(note('b'));
  signal->emit();
  const Subscription afterTheEnd = signal->on(note('y'));
  signal->emit();
  EXPECT_EQ(calls, "abb");
}

TEST_F(Loop, AGuardedCallEndsWithItsOwner) {
  Lifetime owner;
  const auto guarded = owner.guard(note('a'));
  guarded();
  owner.reset();
  guarded();
  EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace velmora
