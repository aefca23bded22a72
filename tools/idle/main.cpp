// velmora-idle: runs the game in its window from a first start, goes by touch to the menu and then to an
// eight-seat board that waits for the player's bid, and reports the processor time that each still screen
// takes.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <ctime>

#include "driver/driver.h"
#include "shell/desktop.h"

namespace velmora::idle {
namespace {

/// However slowly a screen builds under a virtual display, it shows within this.
constexpr Millis kLongestWait = 60s;
constexpr Millis kGlanceEvery = 100ms;
/// For whatever fades in to stand still and take taps.
constexpr Millis kLongestFade = 600ms;
/// For the first frames of a new screen, and its pictures, to be over.
constexpr Millis kSettling = 10s;
constexpr int kSeats = 8;
/// Athens, the seat that the player takes.
constexpr int kOwnCard = 5;

/// Plays the app in its running window, by the names of what shows.
class Visit {
 public:
  Visit(platform::Stage& stage, platform::Window& window) : window_(window), driver_(stage) {}

  /// Throws std::runtime_error, saying what shows instead, when the node never does.
  void reach(std::string_view query) {
    for (Millis waited = 0ms; !driver_.sees(query); waited += kGlanceEvery) {
      if (waited >= kLongestWait || !window_.runFor(kGlanceEvery)) {
        throw std::runtime_error(fmt::format("never reached \"{}\"; showing: {}", query, driver_.describe()));
      }
    }
    wait(kLongestFade);
  }

  void tap(std::string_view query) {
    reach(query);
    driver_.tap(query);
  }

  void wait(Millis time) {
    if (!window_.runFor(time)) throw std::runtime_error("the window was closed");
  }

  /// The share of one core that the whole process took, all its threads together, while the screen stood.
  double shareOfACore(Millis time) {
    wait(kSettling);
    const std::clock_t processorBefore = std::clock();
    const auto before = std::chrono::steady_clock::now();
    wait(time);
    const double processor = static_cast<double>(std::clock() - processorBefore) / CLOCKS_PER_SEC;
    return processor / std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
  }

  void toTheMenu() {
    for (int page = 0; page < 3; ++page) tap("story");
    tap("Name");
    driver_.type("Tester");
    driver_.key(platform::Key::Enter);
    reach("singlePlayer");
  }

  /// The player takes Athens, and computers the other seats.
  void toABoardWaitingForTheBid() {
    tap("singlePlayer");
    tap(fmt::format("playersNumber/segment{}", kSeats - 1));
    tap("createNewGame");
    tap(fmt::format("card{}/pick", kOwnCard));
    for (int computer = 1; computer < kSeats; ++computer) tap("setAI");
    reach("bidRow");
  }

 private:
  platform::Window& window_;
  driver::Driver driver_;
};

}  // namespace
}  // namespace velmora::idle

int main(int argc, char** argv) {
  using namespace velmora;
  shell::DesktopOptions options{.seed = 1};
  int seconds = 30;
  CLI::App command(
      "Runs the game in a window from a first start, and reports the share of a core that the menu and an "
      "eight-seat board waiting for a bid take. Give it a fresh --data-dir.");
  command.add_option("--data-dir", options.dataDir, "Where the player's files go")
      ->type_name("DIR")
      ->required();
  command.add_option("--seconds", seconds, "How long each screen is measured")->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  try {
    shell::playOnDesktop(options, [&](shell::App& app, platform::Window& window) {
      idle::Visit visit(app.core.stage, window);
      visit.toTheMenu();
      const double menu = visit.shareOfACore(std::chrono::seconds(seconds));
      visit.toABoardWaitingForTheBid();
      const double board = visit.shareOfACore(std::chrono::seconds(seconds));
      fmt::print("menu {:.0f}%, board waiting for a bid {:.0f}%\n", 100 * menu, 100 * board);
    });
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora-idle: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
