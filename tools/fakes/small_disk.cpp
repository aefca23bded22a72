#include "fakes/small_disk.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace velmora::fakes {
namespace {

constexpr const char* kSize = "size=64k";

bool writeTo(const char* file, const std::string& text) {
  std::ofstream stream(file);
  return static_cast<bool>(stream << text << std::flush);
}

/// Root as it is, or else root of a user namespace of its own, which only a process of one thread can make.
bool mayMount() {
  if (::unshare(CLONE_NEWNS) == 0) return true;
  const auto user = ::getuid();
  const auto group = ::getgid();
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeTo("/proc/self/setgroups", "deny") &&
         writeTo("/proc/self/uid_map", fmt::format("0 {} 1", user)) &&
         writeTo("/proc/self/gid_map", fmt::format("0 {} 1", group));
}

}  // namespace

SmallDisk::SmallDisk(Path folder) : folder_(std::move(folder)), filler_(folder_ / "filler") {
  // Private, so that the mount shows nowhere but here.
  mounted_ = mayMount() && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, kSize) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill() {
  std::ofstream filler(filler_, std::ios::binary);
  const std::string block(1024, 'x');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

void SmallDisk::clear() {
  std::error_code ignored;
  std::filesystem::remove(filler_, ignored);
}

void SmallDisk::makeReadOnly() {
  ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kSize);
}

}  // namespace velmora::fakes
