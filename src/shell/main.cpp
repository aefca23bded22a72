/*
 * Lays the command line over the defaults, runs the game on the desktop and turns the outcome into
 * an exit code. A std::exception on the way is printed to stderr and gives failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "platform/system/folders.h"
#include "shell/desktop.h"

int main(int argc, char** argv) {
  // The options below are bound to these fields by reference, so one that is not given keeps its
  // value here. The seed is thus a new one at each run unless `--seed` sets it.
  velmora::shell::DesktopOptions options{.dataDir = velmora::platform::defaultDocumentsFolder(),
                                         .seed = std::random_device()()};
  CLI::App command("Velmora: a trading board game for two to eight merchants.", "velmora");
  command.set_version_flag("--version",
                           fmt::format("Velmora {} (build {})", velmora::app::Consts::gameVersion,
                                       velmora::app::Consts::buildNum));
  command.add_option("--data-dir", options.dataDir, "Where the player's files are kept")->type_name("DIR");
  command.add_option("--settings", options.settingsFile, "Settings to lay over the shipped ones")
      ->type_name("FILE");
  command.add_option("--window", options.window, "The window's size, 1280x720 unless given")
      ->type_name("WxH");
  command.add_option("--seed", options.seed, "Makes the game's chance repeatable")->type_name("N");
  try {
    command.parse(argc, argv);
    velmora::shell::playOnDesktop(options);
  } catch (const CLI::Success& request) {
    // CLI11 reports a call for help or the version by throwing too. This handler must stand before
    // the general one, which would otherwise catch it and end in failure.
    return command.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
