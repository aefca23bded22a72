/// The shapes of request that several services share.
#pragma once

#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "platform/net/http.h"

namespace velmora::services {

/// The path below a service's base address, whether or not that ends in "/".
std::string below(std::string base, std::string_view path);

platform::HttpRequest jsonPost(std::string url, const Json& body);

}  // namespace velmora::services
