/// Small operations on UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

/// The number of characters, not bytes.
std::size_t utf8Length(std::string_view text);
/// As many whole characters as fit into so many bytes.
std::string utf8Truncate(std::string_view text, std::size_t mostBytes);

/// ASCII letters only.
std::string toLower(std::string text);
std::string toUpper(std::string text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string escapeHtml(std::string_view text);

/// 12000 as "12,000", or as "12.000" where the C library writes a decimal comma.
std::string GroupDigits(std::int64_t number);

}  // namespace velmora
