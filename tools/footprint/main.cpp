// velmora-footprint: plays eight-seat games, drawing as it goes, and reports the memory held in each. Or
// drags the window of a game's board through many sizes, and reports what that leaves behind.

#include <SDL.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cmath>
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

/// Draws each of the sizes, as a window that is dragged by its corner does.
void resizeThrough(harness::Device& device, platform::Window& window, const std::vector<Size>& sizes) {
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  if (!shown) throw std::runtime_error("the window draws with no OpenGL");
  for (const Size size : sizes) {
    SDL_SetWindowSize(shown, static_cast<int>(size.width), static_cast<int>(size.height));
    window.step();
    device.driver.advance(100ms);
    window.draw();
    window.finishFrame();
  }
}

/// Lets a few seconds of the board go by, drawn, and reads the memory after them.
double settle(harness::Device& device, platform::Window& window) {
  constexpr int kFrames = 50;
  for (int frame = 0; frame < kFrames; ++frame) {
    device.driver.advance(200ms);
    window.draw();
    window.finishFrame();
  }
  return residentMegabytes();
}

void measureResizes(int count) {
  constexpr Size kSmallest{800, 600};
  constexpr Size kLargest{2150, 1350};
  harness::World world;
  harness::Device& device = world.addDevice({.framePeriod = 100ms});
  platform::Window window(device.stage, {.offscreen = true});
  harness::createGame(device, {.players = 8});
  const double fresh = settle(device, window);
  fmt::print("fresh at {} x {}: {:.1f} MB\n", platform::kDefaultWindowSize.width,
             platform::kDefaultWindowSize.height, fresh);

  std::vector<Size> sizes;
  for (int i = 0; i < count; ++i) {
    const double share = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
    sizes.push_back({std::round(std::lerp(kSmallest.width, kLargest.width, share)),
                     std::round(std::lerp(kSmallest.height, kLargest.height, share))});
  }
  sizes.push_back(platform::kDefaultWindowSize);
  // A second round shows whether anything is still kept for each size.
  constexpr int kRounds = 2;
  for (int round = 1; round <= kRounds; ++round) {
    resizeThrough(device, window, sizes);
    const double after = settle(device, window);
    fmt::print("after {} sizes and back, round {}: {:.1f} MB, {:+.1f} MB\n", count, round, after,
               after - fresh);
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace velmora::footprint

int main(int argc, char** argv) {
  int games = 20;
  int resizes = 0;
  CLI::App command("Plays eight-seat games with no display, and reports the resident memory.");
  command.add_option("--games", games, "How many games")->capture_default_str();
  command.add_option("--resizes", resizes,
                     "Instead, drags an eight-seat board's window through this many sizes from 800 x 600 to "
                     "2150 x 1350 and back to where it began, twice");
  CLI11_PARSE(command, argc, argv);
  if (resizes > 0) {
    velmora::footprint::measureResizes(resizes);
  } else {
    velmora::footprint::measure(games);
  }
}
