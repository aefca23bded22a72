/*
 * Turns the options into a running app. The loop, the stage, the sound, the web client and the
 * network are made before the app that refers to them, and as locals they are destroyed in
 * reverse, so they outlive it. Wrong options throw before a window is opened.
 */
#include "shell/desktop.h"

#include <fmt/core.h>

#include "gs/net/asio_network.h"
#include "platform/audio/mixer_audio.h"
#include "platform/net/curl_http.h"
#include "platform/system/desktop_launcher.h"
#include "platform/system/folders.h"
#include "shell/window_size.h"

namespace velmora::shell {
namespace {

app::Consts loadConsts(const DesktopOptions& options) {
  const auto resources = platform::findResourceFolder();
  if (!resources) throw std::runtime_error("the res folder is missing");
  app::Settings settings = app::shippedSettings(*resources);
  if (!options.settingsFile.empty()) app::overlaySettingsFile(settings, options.settingsFile);

  // Made absolute, so that a later change of the working directory does not move the player's
  // files.
  const Path documents = std::filesystem::absolute(options.dataDir);
  // A folder that is there already is no error. One that cannot be made throws a filesystem_error,
  // which is a std::runtime_error.
  std::filesystem::create_directories(documents);
  return {std::move(settings), platform::detectDevice(documents), *resources, documents};
}

}  // namespace

void playOnDesktop(const DesktopOptions& options, const Play& play) {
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
  play(app, window);
  // Comes after `play` has returned, while the loop and the web client are still alive.
  app.services.finishSending(loop);
}

}  // namespace velmora::shell
