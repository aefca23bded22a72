/// Environment variables behind a function, so that tests can supply their own.
#pragma once

#include <functional>
#include <string>

namespace velmora::platform {

/// Gives a variable's value, or an empty text when it is not set.
using Environment = std::function<std::string(const char* name)>;

std::string processEnvironment(const char* name);

}  // namespace velmora::platform
