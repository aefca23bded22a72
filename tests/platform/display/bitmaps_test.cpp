/*
 * Encodes one-pixel PNGs in memory with libpng and checks that decodeBitmap turns each into a
 * single ARGB pixel with its colours already multiplied by alpha. A table of cases feeds write,
 * whose string goes straight to the decoder, and IsNear compares the result channel by channel. A
 * last test joins a JPEG-like start to a complete SVG and expects no bitmap at all.
 */
#include "platform/display/bitmaps.h"

#include <gmock/gmock.h>
#include <png.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {
namespace {

/// A PNG file of one pixel, in whichever of its colour types and depths.
struct TinyPng {
  const char* name;
  int colourType;
  int depth;
  std::vector<png_byte> pixel;
  std::vector<png_color> palette;
  std::vector<png_byte> paletteAlphas;
  /// Multiplied by its alpha.
  std::uint32_t argb;
};

std::string write(const TinyPng& png) {
  std::string file;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  // libpng delivers its output in pieces, so the callback appends each one to the string whose
  // address was handed over as the io pointer.
  png_set_write_fn(
      writer, &file,
      [](png_structp to, png_bytep bytes, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(bytes), size);
      },
      nullptr);
  png_set_IHDR(writer, info, 1, 1, png.depth, png.colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette and its alphas have to be set before png_write_info, which writes the chunks that
  // precede the pixel data.
  if (!png.palette.empty()) png_set_PLTE(writer, info, png.palette.data(), std::ssize(png.palette));
  if (!png.paletteAlphas.empty())
    png_set_tRNS(writer, info, png.paletteAlphas.data(), std::ssize(png.paletteAlphas), nullptr);
  png_write_info(writer, info);
  std::vector<png_byte> row = png.pixel;
  png_write_row(writer, row.data());
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return file;
}

MATCHER_P(IsNear, expected, "") {
  for (const unsigned shift : {0U, 8U, 16U, 24U}) {
    // Both channels become int before the subtraction, since an unsigned difference would wrap
    // below zero. One step of difference is allowed for rounding: 200 * 128 / 255 is 100.4,
    // written as 0x64.
    if (std::abs(static_cast<int>(arg >> shift & 0xFFU) - static_cast<int>(expected >> shift & 0xFFU)) > 1)
      return false;
  }
  return true;
}

TEST(BitmapsTest, PngFilesOfEveryKindComeOutMultipliedByTheirAlpha) {
  // In the palette case the pixel is an index: 1 picks green and the alpha 64, giving 0x40004000.
  // The sixteen-bit case has two bytes a channel, high byte first, so 128, 128 is 0x8080, which is
  // 128 again in eight bits.
  const std::vector<TinyPng> pngs{
      {"red at half alpha", PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 128}, {}, {}, 0x80800000},
      {"green from a palette, at a quarter alpha",
       PNG_COLOR_TYPE_PALETTE,
       8,
       {1},
       {{0, 0, 255}, {0, 255, 0}},
       {255, 64},
       0x40004000},
      {"light grey at half alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {200, 128}, {}, {}, 0x80646464},
      {"red at half alpha, sixteen bits deep",
       PNG_COLOR_TYPE_RGBA,
       16,
       {255, 255, 0, 0, 0, 0, 128, 128},
       {},
       {},
       0x80800000},
  };
  for (const TinyPng& png : pngs) {
    const auto bitmap = decodeBitmap(write(png));
    ASSERT_TRUE(bitmap) << png.name;
    EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(1, 1)) << png.name;
    EXPECT_THAT(bitmap->pixels, testing::ElementsAre(IsNear(png.argb))) << png.name;
  }
}

TEST(BitmapsTest, AFileThatOnlyStartsLikeAJpegIsReadAsNothingElse) {
  // A JPEG's start with its size, with no zero byte that would hide what follows from the image library.
  const std::string header = "\xFF\xD8\xFF\xC0\x01\x11\x08\x01\x01\x01\x01";
  const std::string vector = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2">)"
                             R"(<rect width="2" height="2" fill="red"/></svg>)";
  EXPECT_FALSE(decodeBitmap(header + vector).has_value());
}

}  // namespace
}  // namespace velmora::platform
