/*
 * Splits the text at its first `x` and gives a size only when both sides are whole numbers within
 * the limits.
 */
#include "shell/window_size.h"

#include <charconv>

namespace velmora::shell {
namespace {

std::optional<double> parseSide(std::string_view text) {
  constexpr int kShortest = 320;
  constexpr int kLongest = 8192;
  int pixels = 0;
  const char* end = text.data() + text.size();
  // "720p" is refused because reading stops at the `p`. An empty side or a number too big for an
  // int does reach the end, but leaves `pixels` at 0, below the shortest side.
  if (std::from_chars(text.data(), end, pixels).ptr != end || pixels < kShortest || pixels > kLongest) {
    return std::nullopt;
  }
  return pixels;
}

}  // namespace

std::optional<Size> parseWindowSize(std::string_view text) {
  const auto cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const auto width = parseSide(text.substr(0, cross));
  // A second `x` stays in this part, so "1280x720x2" is refused.
  const auto height = parseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Size{*width, *height};
}

}  // namespace velmora::shell
