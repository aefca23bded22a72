/*
 * Acts as a clumsy player on one device: fumble makes one random gesture, and disturbNetwork cuts
 * the connections or silences the host for a while. Actions that last go through endAfter, which
 * schedules their end on the stage's own loop and counts those still under way. The choices come
 * from the Random passed in, so the same seed draws the same mischief as long as the app behaves
 * the same.
 */
#include "soak/mischief.h"

#include <array>

#include "soak/chance.h"

namespace velmora::soak {
namespace {

constexpr std::array kTouchable{
    "pick",        "setAI",   "start",    "bidRow/plus", "bidRow/bid",  "offer1",           "offer2",
    "offer3",      "offer4",  "hull",     "picture",     "pirateToken", "idleWorker1",      "idleWorker2",
    "idleWorker3", "worker",  "cargo",    "goods8",      "goods9",      "goods10",          "cell1_1",
    "cell1_6",     "cell2_1", "cell2_6",  "cell3_1",     "cell3_2",     "buildPanel",       "buyOKText",
    "close",       "vpBank",  "settings", "chatToggle",  "chatInput",   "submitBuildAction"};

}  // namespace

Mischief::Mischief(harness::Device& device, Random random)
    : device_(device), random_(random), timers_(device.stage.loop()) {}

void Mischief::fumble() {
  // The limits add up: 45 in 100 are taps, 35 drags, 5 steps back, 4 turns of the wheel, 4 typed
  // lines, 3 resizes and 4 suspensions.
  const int draw = random_.between(1, 100);
  if (draw <= 45) return tap();
  if (draw <= 80) return drag();
  if (draw <= 85) return device_.driver.back();
  if (draw <= 89) return device_.driver.wheel(anywhere(), random_.between(-5, 5));
  if (draw <= 93) {
    // Tries the text handling with a format placeholder, a markup tag and a byte that is never
    // valid in UTF-8.
    device_.driver.type("Ahoy {0} <b>\xff");
    return device_.driver.key(platform::Key::Enter);
  }
  if (draw <= 96) return resize();
  suspend();
}

void Mischief::disturbNetwork() {
  if (oneIn(random_, 2)) return device_.host.cutConnections();
  device_.host.setSilent(true);
  endAfter(40s, [this] { device_.host.setSilent(false); });
}

Point Mischief::anywhere() {
  const Rect& screen = device_.stage.metrics().full;
  return {screen.left + screen.width * random_.fraction(), screen.top + screen.height * random_.fraction()};
}

Point Mischief::somethingOrAnywhere() {
  constexpr int kDraws = 3;
  // Most names are not on the screen at a given moment, so a few are tried before settling for a
  // random point. Where several nodes share a name, one of them is drawn.
  for (int draw = 0; draw < kDraws; ++draw) {
    const auto nodes = device_.driver.findAll(oneOf(random_, kTouchable));
    if (!nodes.empty()) return device_.driver.centreOf(oneOf(random_, nodes));
  }
  return anywhere();
}

void Mischief::tap() {
  // One tap in three ignores what is on the screen. One in four, drawn separately, is a double tap
  // on the same point.
  const Point point = oneIn(random_, 3) ? anywhere() : somethingOrAnywhere();
  for (int taps = oneIn(random_, 4) ? 2 : 1; taps > 0; --taps) {
    device_.driver.press(point);
    device_.driver.release(point);
  }
}

// It is made with a finger of its own, so that play goes on meanwhile and the phase may change under it.
void Mischief::drag() {
  // A fresh number for each drag keeps several that overlap from moving or releasing one another's
  // finger.
  const int finger = nextFinger_++;
  device_.driver.press(somethingOrAnywhere(), finger);
  device_.driver.moveTo(anywhere(), finger);
  endAfter(oneIn(random_, 4) ? 8s : 300ms, [this, finger] {
    // Chosen when the drag ends, not when it starts, so that it aims at what is on the screen by
    // then.
    const Point end = somethingOrAnywhere();
    device_.driver.moveTo(end, finger);
    device_.driver.release(end, finger);
  });
}

void Mischief::suspend() {
  // One suspension at a time; otherwise the timer of the first would cut the second short.
  if (device_.stage.isSuspended()) return;
  device_.stage.setSuspended(true);
  endAfter(oneIn(random_, 8) ? 150s : 5s, [this] { device_.stage.setSuspended(false); });
}

void Mischief::resize() {
  device_.stage.resize(oneOf(random_, kWindowShapes));
}

void Mischief::endAfter(Millis longest, Callback end) {
  ++underWay_;
  // The delay is drawn from 0 up to and including the longest, so 300 ms may also mean at once on
  // the loop's next timers. The count drops before the end runs, so an action no longer counts as
  // under way while it finishes.
  timers_.after(Millis(random_.between(0, static_cast<int>(longest.count()))), [this, end = std::move(end)] {
    --underWay_;
    end();
  });
}

}  // namespace velmora::soak
