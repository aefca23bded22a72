#include "services/social/oauth.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/crypto.h"
#include "base/text.h"

namespace velmora::services {
namespace {

using platform::Fields;
using platform::urlEncode;

/// In small letters up to the path, and without a default port, a query or a fragment.
std::string baseUri(const std::string& url) {
  std::string origin = toLower(platform::urlOrigin(url));
  const std::string_view defaultPort = origin.starts_with("https:") ? ":443" : ":80";
  if (origin.ends_with(defaultPort)) origin.resize(origin.size() - defaultPort.size());

  const std::string address = url.substr(0, url.find_first_of("?#"));
  const std::size_t path = address.find('/', address.find("//") + 2);
  return origin + (path == std::string::npos ? "/" : address.substr(path));
}

std::string baseString(const platform::HttpRequest& request, const Fields& protocolParameters) {
  Fields parameters = platform::queryOf(request.url);
  parameters.insert(parameters.end(), protocolParameters.begin(), protocolParameters.end());
  std::ranges::sort(parameters, {}, [](const auto& field) {
    return std::pair(urlEncode(field.first), urlEncode(field.second));
  });
  return fmt::format("{}&{}&{}", request.method, urlEncode(baseUri(request.url)),
                     urlEncode(platform::encodeQuery(parameters)));
}

}  // namespace

std::string OAuthSigner::authorization(const platform::HttpRequest& request, Fields parameters) const {
  parameters.insert(parameters.end(), {{"oauth_consumer_key", consumer.key},
                                       {"oauth_nonce", nonce},
                                       {"oauth_signature_method", "HMAC-SHA1"},
                                       {"oauth_timestamp", std::to_string(timestamp)}});
  if (!token.key.empty()) parameters.emplace_back("oauth_token", token.key);
  const std::string key = urlEncode(consumer.secret) + '&' + urlEncode(token.secret);
  const std::string signature = base64Encode(hmacSha1(key, baseString(request, parameters)));

  std::string header = "OAuth ";
  for (const auto& [name, value] : parameters) header += fmt::format("{}=\"{}\", ", name, urlEncode(value));
  return header + fmt::format("oauth_signature=\"{}\"", urlEncode(signature));
}

}  // namespace velmora::services
