/*
 * Turns outside text into JSON values and reads typed fields from them, answering bad input with
 * an empty optional or a null value. Text enters through parseJson, where a scan bounds nesting
 * and object size before the library's parser runs. A caller can pass the result of member
 * straight to a reader such as asInt, since a missing key gives null and null counts as the wrong
 * type. asInt builds on asInt64, which builds on asNumber.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {
namespace {

/// Judges nesting and object sizes from the punctuation alone, before anything is allocated for them.
bool isWithinLimits(std::string_view text) {
  // One counter for each bracket still open, innermost last, so the vector's size is the current
  // depth.
  std::vector<std::size_t> membersByLevel;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string.
      if (c == '\\') ++i;
    } else if (c == '{' || c == '[') {
      if (membersByLevel.size() == kMaxJsonDepth) return false;
      membersByLevel.push_back(0);
    } else if (!membersByLevel.empty()) {
      if (c == '}' || c == ']') membersByLevel.pop_back();
      // Outside strings, each member has exactly one colon, so colons count members without
      // reading the keys.
      if (c == ':' && ++membersByLevel.back() > kMaxJsonMembers) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
  if (!isWithinLimits(text)) return std::nullopt;
  // Without exceptions, a syntax error comes back as a discarded value, which must not reach
  // callers.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::optional<Json> parseJsonObject(std::string_view text) {
  auto value = parseJson(text);
  if (value && !value->is_object()) value.reset();
  return value;
}

std::string dumpJson(const Json& value) {
  // The library's default handler would throw on bytes that are not UTF-8.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& member(const Json& object, std::string_view key) {
  // Static, so that the reference returned for a missing key stays valid; a found value is only
  // valid as long as `object`.
  static const Json kNull;
  if (!object.is_object()) return kNull;
  for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
    if (name == key) return value;
  }
  return kNull;
}

bool isSet(const Json& value) {
  // 0, an empty string and an empty object all count as set.
  return !value.is_null() && asBool(value).value_or(true);
}

std::optional<bool> asBool(const Json& value) {
  if (!value.is_boolean()) return std::nullopt;
  return value.get<bool>();
}

std::optional<double> asNumber(const Json& value) {
  if (!value.is_number() || !std::isfinite(value.get<double>())) return std::nullopt;
  return value.get<double>();
}

std::optional<std::string> asString(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

std::optional<int> asInt(const Json& value, int lowest, int highest) {
  const auto whole = asInt64(value);
  if (!whole || *whole < lowest || *whole > highest) return std::nullopt;
  return static_cast<int>(*whole);
}

std::optional<std::int64_t> asInt64(const Json& value) {
  constexpr double kLargestExact = 1LL << std::numeric_limits<double>::digits;
  const auto number = asNumber(value);
  // The bound also keeps the cast below within the range of 64 bits.
  if (!number || std::trunc(*number) != *number || std::abs(*number) > kLargestExact) return std::nullopt;
  return static_cast<std::int64_t>(*number);
}

std::optional<int> asCount(const Json& value, int largest) {
  const auto number = asNumber(value);
  if (!number) return std::nullopt;
  // Clamping comes before the cast, which is undefined for a double that int cannot hold. With
  // `largest` 10, 3.9 gives 3, -0.5 gives 0 and 1e300 gives 10. `largest` must not be negative.
  return static_cast<int>(std::clamp(std::floor(*number), 0.0, static_cast<double>(largest)));
}

std::string tableToString(const Json& value, int indent, int depth) {
  const std::string margin(static_cast<std::size_t>(indent), ' ');
  if (value.is_boolean()) return dumpJson(value);
  if (value.is_number()) return margin + dumpJson(value);
  if (value.is_string()) return margin + value.get<std::string>();
  if (value.is_null()) return {};

  std::string text = depth > 0 ? "\n" : "";
  int position = 0;
  for (const auto& item : value.items()) {
    // Array items are numbered from 1.
    const std::string key = value.is_array() ? std::to_string(++position) : item.key();
    if (item.value().is_structured()) {
      text.append("\n").append(margin).append(key).append(":  ");
      text += tableToString(item.value(), indent + 2, depth - 1);
    } else {
      text.append(" ").append(key).append(": ");
      text += tableToString(item.value(), 0, depth - 1);
    }
  }
  return text;
}

}  // namespace velmora
