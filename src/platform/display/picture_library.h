/// Finds picture files and their sizes without decoding them.
#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/files.h"
#include "platform/display/paint.h"

namespace velmora::platform {

/// A readable picture, shared by all the nodes that show it. Its textures go when it does.
struct PictureSource {
  Path file;
  Path mask;
  Path backdrop;
  /// Of the plain file.
  Size size;
};

class PictureLibrary {
 public:
  explicit PictureLibrary(Path resourceFolder) : resourceFolder_(std::move(resourceFolder)) {}

  Path resolve(const std::string& path) const;
  /// Null when the file cannot be read.
  std::shared_ptr<const PictureSource> open(const Picture& picture);
  const std::set<std::string>& missing() const { return missing_; }

 private:
  std::optional<Size> sizeOf(const std::string& path);
  Path layer(const std::string& path);

  Path resourceFolder_;
  std::map<std::string, std::weak_ptr<const PictureSource>> open_;
  std::set<std::string> missing_;
};

/// The first bytes of every PNG file.
inline constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

/// From the header of a PNG or JPEG file. Nothing for any other file, or for a size beyond reason.
std::optional<Size> readPictureSize(const Path& file);
std::optional<Size> readPictureSize(std::istream& in);

}  // namespace velmora::platform
