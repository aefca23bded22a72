// Fuzzes the picture decoder, which downloaded promotion pictures reach. What it makes must be as large as
// it says, and its colours multiplied by their alpha, since blending counts on both.
#include <string>

#include "fuzzer.h"
#include "platform/display/bitmaps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const auto bitmap = platform::decodeBitmap(std::string(data, data + size));
  if (!bitmap) return 0;
  expect(bitmap->width > 0 && bitmap->height > 0, "a decoded picture has pixels");
  expect(std::ssize(bitmap->pixels) == std::ptrdiff_t{bitmap->width} * bitmap->height,
         "a decoded picture holds as many pixels as its size says");
  for (const std::uint32_t pixel : bitmap->pixels) {
    const std::uint32_t alpha = pixel >> 24U;
    for (const unsigned shift : {0U, 8U, 16U})
      expect((pixel >> shift & 0xFFU) <= alpha, "a decoded colour is multiplied by its alpha");
  }
  return 0;
}
