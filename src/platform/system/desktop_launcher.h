/// The launcher of a desktop: it starts the desktop's own handlers, never through a shell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/system/launcher.h"

namespace velmora::platform {

/// A program and its arguments.
using Command = std::vector<std::string>;

/// Starts the command and does not wait for it. False when there is no such program.
bool spawnDetached(const Command& command);

class DesktopLauncher final : public Launcher {
 public:
  DesktopLauncher() = default;
  explicit DesktopLauncher(std::function<bool(const Command&)> spawn);

  /// Opens web, store and mail addresses only: the handler would also run local files.
  bool openUrl(const std::string& url) override;
  /// Desktop composers take plain text, so the body is sent without its markup.
  bool composeMail(const Mail& mail) override;

 private:
  std::function<bool(const Command&)> spawn_ = spawnDetached;
};

}  // namespace velmora::platform
