/// OAuth 1.0a signatures (RFC 5849, HMAC-SHA1).
#pragma once

#include <cstdint>
#include <string>

#include "platform/net/http.h"

namespace velmora::services {

struct OAuthCredentials {
  std::string key;
  std::string secret;
};

struct OAuthSigner {
  OAuthCredentials consumer;
  OAuthCredentials token;  ///< Empty while asking for the first one.
  std::int64_t timestamp = 0;
  std::string nonce;

  /// The "Authorization" header, with the further "oauth_" parameters in it, for a request whose body
  /// is empty or multipart.
  std::string authorization(const platform::HttpRequest& request, platform::Fields parameters = {}) const;
};

}  // namespace velmora::services
