/// A window's size as the command line gives it.
#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace velmora::shell {

inline constexpr const char* kWindowSizeHint = "expected WIDTHxHEIGHT, each from 320 to 8192, as in 1280x720";

std::optional<Size> parseWindowSize(std::string_view text);

}  // namespace velmora::shell
