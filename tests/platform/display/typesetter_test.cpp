#include <gtest/gtest.h>

#include "platform/display/typesetter.h"

namespace velmora::platform {
namespace {

/// How wide the ink of a letter's upright stroke comes out, across the middle of a large letter.
double strokeWidth(const char* language, const std::string& letter) {
  Typesetter typesetter;
  typesetter.setLanguage(language);
  const TextBitmap ink =
      typesetter.rasterise(*typesetter.measure(letter, {.font = "SegoeUI-Semibold", .size = 100}), 1);
  const int row = ink.bitmap.height / 2;
  double width = 0;
  for (int x = 0; x < ink.bitmap.width; ++x) {
    width += (ink.bitmap.pixels[static_cast<std::size_t>(row * ink.bitmap.width + x)] >> 24) / 255.0;
  }
  return width;
}

TEST(Typesetter, TheChatFaceIsNoHeavierInOneLanguageThanInAnother) {
  // The log's counts and the letters of a city's name, in the face each language sets them in.
  for (const std::string letter : {"1", "l"}) {
    const double latin = strokeWidth("en", letter);
    EXPECT_GT(latin, 10) << letter;
    for (const char* language : {"ru", "ja", "ko", "zh-CN", "zh-TW", "th", "hi"}) {
      const double stroke = strokeWidth(language, letter);
      EXPECT_LE(stroke, 1.05 * latin) << language << " " << letter;
      EXPECT_GE(stroke, 0.7 * latin) << language << " " << letter;
    }
  }
}

}  // namespace
}  // namespace velmora::platform
