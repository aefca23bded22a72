#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "gs/net/asio_network.h"
#include "platform/audio/mixer_audio.h"
#include "platform/net/curl_http.h"
#include "platform/system/desktop_launcher.h"
#include "platform/system/folders.h"
#include "platform/window/window.h"
#include "shell/app.h"
#include "shell/window_size.h"

namespace velmora::shell {
namespace {

struct Options {
  std::string dataDir = platform::defaultDocumentsFolder();
  std::string settingsFile;
  std::string window = "1280x720";
  std::uint64_t seed = std::random_device()();
};

app::Consts loadConsts(const Options& options) {
  const auto resources = platform::findResourceFolder();
  if (!resources) throw std::runtime_error("the res folder is missing");
  app::Settings settings = app::shippedSettings(*resources);
  if (!options.settingsFile.empty()) app::overlaySettingsFile(settings, options.settingsFile);

  const Path documents = std::filesystem::absolute(options.dataDir);
  std::filesystem::create_directories(documents);
  return {std::move(settings), platform::detectDevice(documents), *resources, documents};
}

void play(const Options& options) {
  const auto windowSize = parseWindowSize(options.window);
  if (!windowSize) throw std::runtime_error(fmt::format("--window: {}", kWindowSizeHint));
  const app::Consts consts = loadConsts(options);

  EventLoop loop(EventLoop::Clock::Real);
  platform::Stage stage(loop, consts.resources, *windowSize);
  platform::Window window(stage, {.icon = "icon.png"});
  const auto audio = platform::makeMixerAudio(loop);
  const auto http = platform::makeCurlHttp(loop);
  const auto network = gs::makeAsioNetwork(consts.routeProbeAddress);
  platform::DesktopLauncher launcher;

  App app({stage, *audio, launcher, *http, *network, gs::printLine}, consts, options.seed);
  loop.setErrorHandler([&app](const std::exception& error) { app.lifeCycle.onUnhandledError(error); });
  window.run();
  app.services.finishSending(loop);
}

}  // namespace
}  // namespace velmora::shell

int main(int argc, char** argv) {
  velmora::shell::Options options;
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
    velmora::shell::play(options);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
