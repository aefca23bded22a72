// velmora-footprint: plays eight-seat games, drawing as it goes, and reports the memory held in each.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <thread>

#include "harness/routes.h"
#include "harness/touch_player.h"
#include "harness/world.h"
#include "platform/audio/mixer_audio.h"
#include "platform/window/window.h"
#include "resident_memory.h"

namespace velmora::footprint {
namespace {

/// Often enough for every picture and text that stays a moment to reach the renderer.
constexpr Millis kDrawingPeriod = 2500ms;

/// Reads the resident memory far more often than a frame is drawn, so that no short high point is missed.
class PeakWatch {
 public:
  PeakWatch()
      : thread_([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            const double now = residentMegabytes();
            double seen = most_.load();
            while (now > seen && !most_.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(5ms);
          }
        }) {}

  /// The most held since the last call.
  double takePeak() { return most_.exchange(residentMegabytes()); }

 private:
  std::atomic<double> most_{0};
  std::jthread thread_;
};

void playOneGame(harness::Device& device) {
  harness::createGame(device, {.players = 8});
  harness::TouchPlayer player(device);
  if (!harness::playUntil({&player}, [&] { return harness::matchOf(device)->gameEnded; })) {
    throw std::runtime_error("the game did not end");
  }
  device.tapWhenReady("resultsView/close");
  device.tapWhenReady("home");
  // The make-believe audio's memory of every sound is no part of the game.
  device.audio.plays.clear();
}

void measure(int games) {
  harness::World world;
  harness::Device& device =
      world.addDevice({.help = true, .database = R"({"userDeclineReg": true})", .framePeriod = 100ms});
  platform::Window window(device.stage, {.offscreen = true});

  // The device's own audio is make-believe, so the real one is loaded and played beside it.
  EventLoop realTime(EventLoop::Clock::Real);
  const auto audio = platform::makeMixerAudio(realTime);
  app::Music music(realTime, *audio, device.core().state, device.core().consts.resources);
  music.init();

  PeakWatch watch;
  const Timer drawing = world.loop.every(kDrawingPeriod, [&] {
    window.draw();
    window.finishFrame();
  });
  for (int game = 1; game <= games; ++game) {
    watch.takePeak();
    music.stopGameBackground();
    music.playGameBackground();
    playOneGame(device);
    device.driver.advance(5s);
    fmt::print("game {}: at most {:.1f} MB, and {:.1f} MB after it\n", game, watch.takePeak(),
               residentMegabytes());
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace velmora::footprint

int main(int argc, char** argv) {
  int games = 20;
  CLI::App command("Plays eight-seat games with no display, and reports the resident memory.");
  command.add_option("--games", games, "How many games")->capture_default_str();
  CLI11_PARSE(command, argc, argv);
  velmora::footprint::measure(games);
}
