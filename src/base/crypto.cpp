#include "base/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/md5.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace velmora {
namespace {

constexpr std::size_t kBytesPerGroup = 3;
constexpr std::size_t kLettersPerGroup = 4;

const unsigned char* bytesOf(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* bufferOf(std::string& data) {
  return reinterpret_cast<unsigned char*>(data.data());
}

int lengthOf(std::string_view data) {
  return static_cast<int>(data.size());
}

void require(bool succeeded, const char* what) {
  if (!succeeded) throw std::runtime_error(fmt::format("the system cannot provide {}", what));
}

}  // namespace

std::string secureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  require(RAND_bytes(bufferOf(bytes), lengthOf(bytes)) == 1, "random bytes");
  return bytes;
}

std::string md5(std::string_view data) {
  std::string digest(MD5_DIGEST_LENGTH, '\0');
  require(EVP_Digest(data.data(), data.size(), bufferOf(digest), nullptr, EVP_md5(), nullptr) == 1, "MD5");
  return digest;
}

std::string hmacSha1(std::string_view key, std::string_view data) {
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  const auto* result =
      HMAC(EVP_sha1(), key.data(), lengthOf(key), bytesOf(data), data.size(), bufferOf(digest), nullptr);
  require(result != nullptr, "HMAC-SHA1");
  return digest;
}

std::string passwordDigest(std::string_view password, std::string_view salt, int rounds) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  const int result = PKCS5_PBKDF2_HMAC(password.data(), lengthOf(password), bytesOf(salt), lengthOf(salt),
                                       rounds, EVP_sha256(), lengthOf(digest), bufferOf(digest));
  require(result == 1, "PBKDF2");
  return digest;
}

std::string toHex(std::string_view data) {
  std::string text;
  for (const char byte : data) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return text;
}

std::string base64Encode(std::string_view data) {
  std::string text((data.size() / kBytesPerGroup + 1) * kLettersPerGroup + 1, '\0');
  text.resize(static_cast<std::size_t>(EVP_EncodeBlock(bufferOf(text), bytesOf(data), lengthOf(data))));
  return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](char c) { return c == '\r' || c == '\n'; });
  const std::size_t padding = letters.size() - (letters.find_last_not_of('=') + 1);
  const bool paddedAtTheEndOnly = letters.find('=') >= letters.size() - padding;
  if (letters.size() % kLettersPerGroup != 0 || padding > 2 || !paddedAtTheEndOnly) return std::nullopt;

  std::string data(letters.size() / kLettersPerGroup * kBytesPerGroup, '\0');
  if (EVP_DecodeBlock(bufferOf(data), bytesOf(letters), lengthOf(letters)) != lengthOf(data)) {
    return std::nullopt;
  }
  data.resize(data.size() - padding);
  return data;
}

}  // namespace velmora
