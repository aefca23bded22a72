/*
 * Builds addresses and JSON requests for the services.
 */
#include "services/requests.h"

#include "base/json.h"

namespace velmora::services {

std::string below(std::string base, std::string_view path) {
  // The path must not begin with a slash: "a" and "a/" with "b" both give "a/b".
  if (!base.ends_with('/')) base += '/';
  return base.append(path);
}

platform::HttpRequest jsonPost(std::string url, const Json& body) {
  return {.method = "POST",
          .url = std::move(url),
          .headers = {{"Content-Type", "application/json"}},
          .body = dumpJson(body)};
}

}  // namespace velmora::services
