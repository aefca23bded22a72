#include "platform/system/environment.h"

#include <cstdlib>

namespace velmora::platform {

std::string processEnvironment(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): nothing sets any.
  return value != nullptr ? value : "";
}

}  // namespace velmora::platform
