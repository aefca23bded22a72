/// Whole-file reading and writing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/json.h"

namespace velmora {

using Path = std::filesystem::path;

bool isFile(const Path& file);
std::optional<std::string> readFile(const Path& file);

/// How a write ended: true when the file was written, or else the system's reason.
struct Written {
  std::error_code error;
  explicit operator bool() const { return !error; }
};

/// What the symbolic links from the file lead to, at last, whether it is there or not; the file itself
/// when it is no link. On an error, such as links that go round in a circle, the file itself.
Path linkTarget(const Path& file, std::error_code& error);

/// Replaces the file all at once or not at all, by a temporary file and a rename, making its folder
/// if need be. Only its owner can read it. A symbolic link stays: what it leads to is replaced in its own
/// folder, which must be there.
Written writeFile(const Path& file, std::string_view content);

/// True for a name that stays in its folder: letters, digits, "_", "-" and "." but no leading ".".
bool isPlainFileName(std::string_view name);

/// Writes `name`.json in the folder. A failure is silent.
void saveToFile(const Json& table, std::string_view name, const Path& folder);
/// Reads `name`.json from the folder; an empty object when it is missing or not JSON.
Json loadFile(std::string_view name, const Path& folder);
/// Removes `name`.json from the folder, or what a link by that name leads to. A failure is silent.
void removeSavedFile(std::string_view name, const Path& folder);
/// What a file of saved data held, and what became of it.
struct SavedObject {
  /// Empty when there is no file, or when it could not be used.
  Json object;
  /// Where a damaged file went: one that is no JSON object, or far larger than any that the game writes.
  std::optional<Path> setAside;
  /// Why a file that is there could not be read, such as a folder in its place. Such a file is left alone.
  std::error_code unreadable;
};
/// Reads the JSON object in the file. A damaged file is renamed after the time it was written, so that no
/// save destroys it, and the copies set aside are kept, a few at most; a linked file is renamed in its own
/// folder, so that the link stays for the next save. The temporary files of writes that
/// were cut short are removed.
SavedObject readObjectOrSetAside(const Path& file);
/// Copies the file beside the damaged ones that were set aside, for a file that could be read only in part.
/// Nothing when the copy could not be made.
std::optional<Path> keepDamagedCopy(const Path& file);
/// Writes `name`.txt in the folder, an entry a line. A failure is silent.
void saveLogToFile(const std::vector<std::string>& entries, std::string_view name, const Path& folder);

/// A new empty folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace velmora
