/*
 * Judges, resolves and takes apart web addresses and their queries. Questions on which a
 * connection depends go through libcurl's own parser, while schemes and queries are read as plain
 * text. The checks build on one another: urlOrigin() accepts only http and https, isLoopbackUrl()
 * needs an origin, and isServiceUrl() needs https or loopback. An address that cannot be parsed
 * gives an empty origin, which these checks treat as a refusal.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

/// An address as libcurl reads it, so that what is judged here is what it would connect to.
class ParsedUrl {
 public:
  explicit ParsedUrl(const std::string& url) { follow(url); }

  // Resolves the reference against the address set so far. One failure makes every later part()
  // empty.
  void follow(const std::string& reference) {
    // c_str() would end at a null character and hide the rest from the check.
    valid_ = valid_ && reference.find('\0') == std::string::npos &&
             curl_url_set(url_.get(), CURLUPART_URL, reference.c_str(), 0) == CURLUE_OK;
  }

  std::string part(CURLUPart which, unsigned flags = 0) const {
    char* text = nullptr;
    if (!valid_ || curl_url_get(url_.get(), which, &text, flags) != CURLUE_OK) return {};
    // libcurl allocates the text, so it must be freed after the copy is made.
    const Owned<char, curl_free> owner{text};
    return text;
  }

 private:
  Owned<CURLU, curl_url_cleanup> url_{curl_url()};
  bool valid_ = true;
};

bool isAlphanumericOr(char c, std::string_view others) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         others.find(c) != std::string_view::npos;
}

std::string decodeFormText(std::string_view text) {
  std::string spaced(text);
  // Done before the escapes are decoded, so that "a+b%2Bc" gives "a b+c" and keeps the escaped
  // plus.
  std::ranges::replace(spaced, '+', ' ');
  return urlDecode(spaced);
}

bool isLoopbackHost(const std::string& host) {
  in_addr address{};
  // Only a complete numeric address passes, so a host name that merely begins with "127." is not
  // loopback.
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return host.starts_with("127.");
  return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<std::string> findField(const Fields& fields, std::string_view name) {
  for (const auto& [key, value] : fields) {
    if (key == name) return value;
  }
  return std::nullopt;
}

std::string urlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (isAlphanumericOr(c, "-._~")) {
      encoded += c;
    } else {
      // Goes through unsigned char, because a byte above 127 may be negative as a char.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string urlDecode(std::string_view text) {
  constexpr std::size_t kEscapeLength = 3;
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be read, so "%41" becomes "A", while "%4" and "%4g" stay as they are.
    const bool escaped = text.size() >= kEscapeLength && text.front() == '%' &&
                         std::from_chars(text.data() + 1, text.data() + kEscapeLength, byte, 16).ptr ==
                             text.data() + kEscapeLength;
    decoded += escaped ? static_cast<char>(byte) : text.front();
    text.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return decoded;
}

std::string encodeQuery(const Fields& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    query += urlEncode(name) + '=' + urlEncode(value);
  }
  return query;
}

Fields parseQuery(std::string_view query) {
  Fields fields;
  while (!query.empty()) {
    const std::string_view field = query.substr(0, query.find('&'));
    query.remove_prefix(std::min(field.size() + 1, query.size()));
    if (field.empty()) continue;
    const std::string_view name = field.substr(0, field.find('='));
    // A field without '=' gets an empty value: "a=1&&b" gives a = 1 and b with nothing.
    const std::string_view value = field.substr(std::min(name.size() + 1, field.size()));
    fields.emplace_back(decodeFormText(name), decodeFormText(value));
  }
  return fields;
}

std::string withQuery(std::string url, const Fields& fields) {
  if (fields.empty()) return url;
  const std::size_t end = std::min(url.find('#'), url.size());
  // The fragment stays last, and a '?' inside it does not count: "/p#top" with a = 1 becomes
  // "/p?a=1#top".
  url.insert(end, (url.find('?') < end ? '&' : '?') + encodeQuery(fields));
  return url;
}

Fields queryOf(std::string_view url) {
  url = url.substr(0, url.find('#'));
  const std::size_t mark = url.find('?');
  return mark == std::string_view::npos ? Fields{} : parseQuery(url.substr(mark + 1));
}

std::string urlScheme(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme;
  for (const char c : url.substr(0, colon)) {
    // A colon after a slash, as in "/a:b", belongs to a path and marks no scheme.
    if (!isAlphanumericOr(c, "+-.")) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

std::string urlOrigin(const std::string& url) {
  const ParsedUrl parsed(url);
  const std::string scheme = parsed.part(CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return {};
  // The default port is filled in, so https addresses with and without an explicit 443 have the
  // same origin.
  return fmt::format("{}://{}:{}", scheme, parsed.part(CURLUPART_HOST),
                     parsed.part(CURLUPART_PORT, CURLU_DEFAULT_PORT));
}

std::string resolveUrl(const std::string& base, const std::string& reference) {
  if (!urlScheme(reference).empty()) return reference;
  const std::string page = base.substr(0, base.find('#'));
  if (reference.empty() || reference.starts_with('#')) return page + reference;
  // A lone query replaces the query of the page and keeps its path.
  if (reference.starts_with('?')) return page.substr(0, page.find('?')) + reference;
  ParsedUrl parsed(page);
  parsed.follow(reference);
  return parsed.part(CURLUPART_URL);
}

bool isLoopbackUrl(const std::string& url) {
  return !urlOrigin(url).empty() && isLoopbackHost(ParsedUrl(url).part(CURLUPART_HOST));
}

bool isServiceUrl(const std::string& url) {
  return urlOrigin(url).starts_with("https:") || isLoopbackUrl(url);
}

bool isWebOrStoreUrl(const std::string& url) {
  const std::string scheme = urlScheme(url);
  const bool store = scheme == "market" || scheme == "amzn" || scheme == "itms-apps";
  return store || !urlOrigin(url).empty();
}

}  // namespace velmora::platform
