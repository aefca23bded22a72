/*
 * Works out folders from the environment and from the program's own path, without creating any.
 */
#include "platform/system/folders.h"

namespace velmora::platform {

namespace fs = std::filesystem;

fs::path defaultDocumentsFolder(const Environment& environment) {
  // The XDG rules ask that a relative path be ignored.
  const fs::path dataHome = environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute either, so HOME decides then too.
  if (dataHome.is_absolute()) return dataHome / "velmora";
  return fs::path(environment("HOME")) / ".local/share/velmora";
}

fs::path programPath() {
  std::error_code ignored;
  return fs::read_symlink("/proc/self/exe", ignored);
}

std::optional<fs::path> findResourceFolder(const fs::path& program) {
  for (const char* place : {"../share/velmora/res", "../../res", "../../../res"}) {
    // For /src/build/bin/app the second place becomes /src/res. The ".." parts are removed in the
    // text alone, without following links.
    const fs::path folder = (program.parent_path() / place).lexically_normal();
    std::error_code ignored;
    if (fs::is_directory(folder, ignored)) return folder;
  }
  return std::nullopt;
}

}  // namespace velmora::platform
