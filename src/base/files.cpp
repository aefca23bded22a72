#include "base/files.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/json.h"

namespace velmora {
namespace {

/// Marks the temporary file of a write in progress, which a rename turns into the file itself.
constexpr std::string_view kUnfinishedWrite = ".writing-";
constexpr std::string_view kSetAside = ".damaged-";
/// The first damaged copy holds what the player had before anything went wrong; the rest are the latest.
constexpr std::size_t kDamagedCopiesKept = 4;
/// Many times what the game ever writes, and little enough to read at the start without being noticed.
constexpr std::uintmax_t kLargestSavedObject = std::uintmax_t{4} << 20U;

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// Fills `content` to its size, which may shrink when the file ends sooner.
bool readAll(int descriptor, std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t read = ::read(descriptor, content.data() + done, content.size() - done);
    if (read < 0 && errno != EINTR) return false;
    if (read == 0) break;
    if (read > 0) done += static_cast<std::size_t>(read);
  }
  content.resize(done);
  return true;
}

Path withExtension(const Path& folder, std::string_view name, std::string_view extension) {
  return folder / std::string(name).append(extension);
}

/// The files beside `file` whose names are its own followed by `mark`, in the order of their names.
std::vector<Path> siblingsMarked(const Path& file, std::string_view mark) {
  const std::string prefix = file.filename().string().append(mark);
  std::vector<Path> found;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), unreadable)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  std::ranges::sort(found);
  return found;
}

/// When the file was last written, as a part of a name that sorts by time.
std::string writtenAt(const Path& file) {
  std::error_code unknown;
  const auto written = std::filesystem::last_write_time(file, unknown);
  if (unknown) return "unknown";
  const auto seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::file_clock::to_sys(written));
  return fmt::format("{:%Y%m%d-%H%M%S}", seconds);
}

void removeUnfinishedWrites(const Path& file) {
  std::error_code ignored;
  for (const Path& leftover : siblingsMarked(file, kUnfinishedWrite))
    std::filesystem::remove(leftover, ignored);
}

/// A name after the time the file was written, beside the copies set aside before.
Path damagedCopyName(const Path& file) {
  const Path named = Path(file) += std::string(kSetAside).append(writtenAt(file));
  Path copy = named;
  for (int repeat = 2; isFile(copy); ++repeat) copy = Path(named) += fmt::format("-{}", repeat);
  return copy;
}

void keepFewDamagedCopies(const Path& file) {
  std::error_code ignored;
  std::vector<Path> copies = siblingsMarked(file, kSetAside);
  while (copies.size() > kDamagedCopiesKept) {
    std::filesystem::remove(copies[1], ignored);
    copies.erase(copies.begin() + 1);
  }
}

/// Renames the file beside the copies set aside before, a few at most.
std::optional<Path> setAside(const Path& file) {
  const Path copy = damagedCopyName(file);
  std::error_code failed;
  std::filesystem::rename(file, copy, failed);
  keepFewDamagedCopies(file);
  if (failed) return std::nullopt;
  return copy;
}

std::error_code lastError() {
  return {errno, std::generic_category()};
}

/// As many links as the system itself follows before it gives up.
constexpr int kMostLinksFollowed = 40;

bool leadsToAMissingFolder(const Path& file) {
  std::error_code unknown;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, unknown))) return false;
  return !std::filesystem::is_directory(linkTarget(file, unknown).parent_path(), unknown);
}

/// Opens the file to read it: an error when it is there but cannot be read, nothing at all when it is
/// missing.
std::optional<int> openToRead(const Path& file, std::error_code& unreadable) {
  // Not held up by a pipe in the file's place.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    if (errno != ENOENT) {
      unreadable = lastError();
    } else if (leadsToAMissingFolder(file)) {
      // Perhaps the folder of a disk that is not there now, so nothing is known of what the file holds.
      unreadable = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return std::nullopt;
  }
  struct stat facts {};
  if (::fstat(descriptor, &facts) != 0) {
    unreadable = lastError();
  } else if (!S_ISREG(facts.st_mode)) {
    unreadable = std::make_error_code(S_ISDIR(facts.st_mode) ? std::errc::is_a_directory
                                                             : std::errc::invalid_argument);
  }
  return descriptor;
}

}  // namespace

Path linkTarget(const Path& file, std::error_code& error) {
  Path followed = file;
  for (int links = 0; links <= kMostLinksFollowed; ++links) {
    std::error_code unknown;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(followed, unknown))) return followed;
    const Path target = std::filesystem::read_symlink(followed, error);
    if (error) return file;
    followed = target.is_absolute() ? target : followed.parent_path() / target;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return file;
}

bool isFile(const Path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

std::optional<std::string> readFile(const Path& file) {
  if (!isFile(file)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

Written writeFile(const Path& linked, std::string_view content) {
  std::error_code ignored;
  std::filesystem::create_directories(linked.parent_path(), ignored);
  // The folder of a link's target is not made: it may be a disk that is not there now, which the file
  // would then hide.
  std::error_code unfollowed;
  const Path file = linkTarget(linked, unfollowed);
  if (unfollowed) return {unfollowed};

  std::string temporary = file.string().append(kUnfinishedWrite).append("XXXXXX");
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return {lastError()};
  // A new file is the user's alone; one written in place of another keeps what that one allowed.
  struct stat replaced {};
  if (::stat(file.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
    ::fchmod(descriptor, replaced.st_mode & 07777);
  }
  std::error_code error;
  if (!writeAll(descriptor, content) || ::fsync(descriptor) != 0) error = lastError();
  if (::close(descriptor) != 0 && !error) error = lastError();
  if (!error && ::rename(temporary.c_str(), file.c_str()) == 0) return {};
  if (!error) error = lastError();
  ::unlink(temporary.c_str());
  return {error};
}

bool isPlainFileName(std::string_view name) {
  constexpr std::size_t kLongestName = 128;
  const auto isPlain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  };
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         std::ranges::all_of(name, isPlain);
}

void saveToFile(const Json& table, std::string_view name, const Path& folder) {
  writeFile(withExtension(folder, name, ".json"), dumpJson(table));
}

Json loadFile(std::string_view name, const Path& folder) {
  const auto text = readFile(withExtension(folder, name, ".json"));
  return parseJson(text.value_or("")).value_or(Json::object());
}

void removeSavedFile(std::string_view name, const Path& folder) {
  std::error_code ignored;
  std::filesystem::remove(linkTarget(withExtension(folder, name, ".json"), ignored), ignored);
}

SavedObject readObjectOrSetAside(const Path& linked) {
  std::error_code unfollowed;
  const Path file = linkTarget(linked, unfollowed);
  removeUnfinishedWrites(file);
  SavedObject saved{.object = Json::object()};
  const auto descriptor = openToRead(linked, saved.unreadable);
  if (!descriptor) return saved;
  struct stat facts {};
  std::string content;
  if (!saved.unreadable && ::fstat(*descriptor, &facts) == 0 &&
      static_cast<std::uintmax_t>(facts.st_size) <= kLargestSavedObject) {
    content.resize(static_cast<std::size_t>(facts.st_size));
    if (!readAll(*descriptor, content)) saved.unreadable = lastError();
  }
  ::close(*descriptor);
  if (saved.unreadable) return saved;
  if (auto object = parseJsonObject(content)) {
    saved.object = std::move(*object);
  } else {
    saved.setAside = setAside(file);
  }
  return saved;
}

std::optional<Path> keepDamagedCopy(const Path& linked) {
  std::error_code unfollowed;
  const Path file = linkTarget(linked, unfollowed);
  const Path copy = damagedCopyName(file);
  const auto content = readFile(file);
  if (!content || !writeFile(copy, *content)) return std::nullopt;
  keepFewDamagedCopies(file);
  return copy;
}

void saveLogToFile(const std::vector<std::string>& entries, std::string_view name, const Path& folder) {
  std::string text;
  for (const std::string& entry : entries) text.append(entry).push_back('\n');
  writeFile(withExtension(folder, name, ".txt"), text);
}

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmora
