/// Checked reading and writing of JSON that comes from outside. Nothing here throws on bad input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace velmora {

/// Copying and writing a value recurse, so its nesting is bounded on the way in.
inline constexpr std::size_t kMaxJsonDepth = 32;
/// Keys are found by a linear search, so a huge object would take quadratic time to read.
inline constexpr std::size_t kMaxJsonMembers = 2048;

/// Nothing when the text is not JSON or passes the limits above.
std::optional<Json> parseJson(std::string_view text);
/// Nothing unless the text is a JSON object.
std::optional<Json> parseJsonObject(std::string_view text);
/// One line of text. Bytes that are not UTF-8 become U+FFFD.
std::string dumpJson(const Json& value);

/// The value under the key; null when it is missing or `object` is no object.
const Json& member(const Json& object, std::string_view key);
/// Neither null nor false.
bool isSet(const Json& value);

std::optional<bool> asBool(const Json& value);
std::optional<double> asNumber(const Json& value);
std::optional<std::string> asString(const Json& value);
/// A whole number (3 or 3.0) within the range.
std::optional<int> asInt(const Json& value, int lowest = std::numeric_limits<int>::min(),
                         int highest = std::numeric_limits<int>::max());
std::optional<std::int64_t> asInt64(const Json& value);
/// A count read as well as a damaged one allows: a fraction rounds down, and a number below 0 or above the
/// largest takes the nearest of the two. Nothing when the value is no number.
std::optional<int> asCount(const Json& value, int largest);

/// Writes the value under the key, or leaves the key out when there is none.
template <class Value>
void putIfPresent(Json& object, const std::string& key, const std::optional<Value>& value) {
  if (value) object[key] = *value;
}

template <class Value>
Json valueOrNull(const std::optional<Value>& value) {
  return value ? Json(*value) : Json();
}

/// A readable form for debug logs.
std::string tableToString(const Json& value, int indent = 0, int depth = 2);

}  // namespace velmora
