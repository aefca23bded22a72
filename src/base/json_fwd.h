/// The name of the JSON value, for headers that only pass one along.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velmora {

/// Objects keep their keys in the order written, and `==` minds that order.
using Json = nlohmann::ordered_json;

}  // namespace velmora
