/// Where the app keeps the player's files, and where it finds its own.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/system/environment.h"

namespace velmora::platform {

/// "velmora" in the user's XDG data folder. It is not created here.
std::filesystem::path defaultDocumentsFolder(const Environment& environment = processEnvironment);

/// The file of the running program.
std::filesystem::path programPath();

/// The "res" folder that belongs to `program`, whatever the working folder: the installed one in
/// ../share/velmora, or that of the source tree it was built in (build/bin, build/*/bin).
std::optional<std::filesystem::path> findResourceFolder(const std::filesystem::path& program = programPath());

}  // namespace velmora::platform
