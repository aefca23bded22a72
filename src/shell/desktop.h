/// The game as it runs on a desktop: in a window, with real sound, network and web.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/window/window.h"
#include "shell/app.h"

namespace velmora::shell {

struct DesktopOptions {
  /// Where the player's files are kept.
  std::string dataDir;
  /// Settings to lay over the shipped ones, or empty.
  std::string settingsFile;
  /// Such as "1280x720".
  std::string window = "1280x720";
  std::uint64_t seed = 0;
};

using Play = std::function<void(App& app, platform::Window& window)>;

/// Opens the window, launches the app in it and hands both to `play`, which by default runs the window
/// until it closes. Throws std::runtime_error when the options or the resources will not do.
void playOnDesktop(
    const DesktopOptions& options, const Play& play = [](App&, platform::Window& window) { window.run(); });

}  // namespace velmora::shell
