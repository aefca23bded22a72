/*
 * Decides which file names a picture from outside may have, and writes pictures to the disk. Names
 * of the app's own pictures and of cross-promotion pictures are refused to promotions, so that one
 * cannot replace the other.
 */
#include "services/pictures.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "platform/display/bitmaps.h"

namespace velmora::services {
namespace {

constexpr std::array kOwnPictures{kAppIconName, kActionButtonName, kCancelButtonName,
                                  app::Consts::gameEndCaptureName};
constexpr std::array kPictureExtensions{".png", ".jpg", ".jpeg"};

bool isCrossPromotionPictureName(std::string name) {
  // Short numbers are no times, and "im1.jpg" is a likely name for a promotion.
  constexpr std::size_t kDigitsOfATime = 10;
  // Works on its own copy of the name: "im1700000000.jpg" loses 10 digits and leaves "im.jpg", a
  // match, while "im1.jpg" loses only one.
  const std::size_t digits = std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
  return digits >= kDigitsOfATime && name == "im.jpg";
}

}  // namespace

std::string crossPromotionPictureName(std::int64_t unixTime) {
  return fmt::format("im{}.jpg", unixTime);
}

bool isForeignPictureName(const std::string& name) {
  // Some file systems do not tell capitals from small letters.
  const std::string folded = toLower(name);
  return isPlainFileName(name) &&
         std::ranges::any_of(kPictureExtensions,
                             [&](const char* ending) { return folded.ends_with(ending); }) &&
         std::ranges::none_of(kOwnPictures, [&](const char* own) { return folded == toLower(own); });
}

bool isPromotionPictureName(const std::string& name) {
  // The check expects small letters, so "IM1700000000.JPG" is folded first and refused too.
  return isForeignPictureName(name) && !isCrossPromotionPictureName(toLower(name));
}

bool savePicture(const Path& file, const std::string& bytes) {
  // Decoding is only a test, and the bytes are written unchanged. A reply that is no picture
  // leaves no file.
  return platform::decodeBitmap(bytes) && writeFile(file, bytes);
}

void provideInDocuments(const app::Consts& consts, const Path& resource) {
  const Path copy = consts.documents / resource.filename();
  // An existing copy is kept, even if the resource differs.
  if (isFile(copy)) return;
  if (const auto bytes = readFile(consts.resources / resource)) writeFile(copy, *bytes);
}

}  // namespace velmora::services
