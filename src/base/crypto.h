/// Digests, encodings and unguessable bytes. Binary data travels in strings.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

std::string secureRandomBytes(std::size_t count);

std::string md5(std::string_view data);
std::string hmacSha1(std::string_view key, std::string_view data);
/// A salted digest that many rounds make slow to guess at, for storing in place of a password.
std::string passwordDigest(std::string_view password, std::string_view salt, int rounds);

/// Lower-case hexadecimal.
std::string toHex(std::string_view data);
std::string base64Encode(std::string_view data);
/// Skips line breaks. Nothing when the rest is not padded base64.
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace velmora
