/*
 * Resolves picture paths, measures files by their headers and shares one source for each
 * combination of file, mask and backdrop. `open` gives null when the main file cannot be measured,
 * while an unreadable mask or backdrop is merely left out; either way the path is noted as
 * missing. Sources are held weakly here, so they live only as long as someone else holds them.
 */
#include "platform/display/picture_library.h"

#include <fstream>
#include <string>
#include <string_view>

namespace velmora::platform {
namespace {

/// Keeps a downloaded file from asking for gigabytes of pixels.
constexpr double kMaxPictureSide = 8192;

// Bytes 01 02 give 258. Past the end the stream fails, which the caller must check.
std::uint32_t readBigEndian(std::istream& in, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8U | static_cast<std::uint8_t>(in.get());
  return value;
}

Size readPngSize(std::istream& in) {
  // The 8 bytes of the signature, then the length and type of the header chunk, 4 bytes each.
  constexpr int kSizeOffset = 16;
  in.seekg(kSizeOffset);
  const double width = readBigEndian(in, 4);
  const double height = readBigEndian(in, 4);
  return {width, height};
}

// Expects the stream just behind the two-byte start marker, and hops from segment to segment until
// a frame header turns up.
Size readJpegSize(std::istream& in) {
  constexpr std::uint32_t kBaselineFrame = 0xFFC0;
  constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
  while (in) {
    const std::uint32_t marker = readBigEndian(in, 2);
    const std::uint32_t length = readBigEndian(in, 2);
    // The length counts its own two bytes; a smaller one would make `length - 2` wrap round.
    if (length < 2) break;
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      in.ignore();  // The sample precision.
      // JPEG stores the height before the width.
      const double height = readBigEndian(in, 2);
      const double width = readBigEndian(in, 2);
      return {width, height};
    }
    in.ignore(length - 2);
  }
  return {};
}

}  // namespace

std::optional<Size> readPictureSize(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  return readPictureSize(in);
}

std::optional<Size> readPictureSize(std::istream& in) {
  constexpr std::string_view kJpegStart = "\xFF\xD8";
  std::string start(kPngSignature.size(), '\0');
  in.read(start.data(), std::ssize(start));
  // A file shorter than the signature leaves the stream failed, and reading could not go on
  // without this.
  in.clear();
  in.seekg(2);
  Size size;
  if (start == kPngSignature) size = readPngSize(in);
  if (start.starts_with(kJpegStart)) size = readJpegSize(in);
  const auto sane = [](double side) { return side >= 1 && side <= kMaxPictureSide; };
  if (!in || !sane(size.width) || !sane(size.height)) return std::nullopt;
  return size;
}

Path PictureLibrary::resolve(const std::string& path) const {
  constexpr std::string_view kResourcePrefix = "res/";
  return resourceFolder_ / (path.starts_with(kResourcePrefix) ? path.substr(kResourcePrefix.size()) : path);
}

std::shared_ptr<const PictureSource> PictureLibrary::open(const Picture& picture) {
  // The line breaks keep file "ab" without a mask apart from file "a" with mask "b". After a
  // failed open the entry stays empty, so the next call tries the file again.
  auto& shared = open_[picture.file + '\n' + picture.mask + '\n' + picture.backdrop];
  if (auto source = shared.lock()) return source;

  const auto size = sizeOf(picture.file);
  if (!size) return nullptr;
  auto source = std::make_shared<const PictureSource>(PictureSource{.file = resolve(picture.file),
                                                                    .mask = layer(picture.mask),
                                                                    .backdrop = layer(picture.backdrop),
                                                                    .size = *size});
  shared = source;
  return source;
}

std::optional<Size> PictureLibrary::sizeOf(const std::string& path) {
  const auto size = readPictureSize(resolve(path));
  if (!size) missing_.insert(path);
  return size;
}

Path PictureLibrary::layer(const std::string& path) {
  // An empty path means no layer, and is not noted as missing.
  return !path.empty() && sizeOf(path) ? resolve(path) : Path();
}

}  // namespace velmora::platform
