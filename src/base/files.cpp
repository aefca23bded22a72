#include "base/files.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/json.h"

namespace velmora {
namespace {

bool writeAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

Path withExtension(const Path& folder, std::string_view name, std::string_view extension) {
  return folder / std::string(name).append(extension);
}

}  // namespace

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

bool writeFile(const Path& file, std::string_view content) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);

  std::string temporary = file.string() + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return false;
  const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (written && closed && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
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

Json readObjectOrSetAside(const Path& file) {
  if (auto object = parseJsonObject(readFile(file).value_or(""))) return std::move(*object);
  std::error_code noSuchFile;
  std::filesystem::rename(file, Path(file) += ".damaged", noSuchFile);
  return Json::object();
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
