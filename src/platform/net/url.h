/// Reading, building and judging web addresses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::platform {

/// Names and values, in order: of a query, a form or a set of headers.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// The value of the first field called `name`.
std::optional<std::string> findField(const Fields& fields, std::string_view name);

/// Percent-encodes all but the unreserved characters of RFC 3986, as OAuth signatures require.
std::string urlEncode(std::string_view text);
/// Undoes percent-encoding. A broken escape stays as it is.
std::string urlDecode(std::string_view text);

/// "a=1&b=2": a query or a form body.
std::string encodeQuery(const Fields& fields);
/// The reverse; here "+" is a space.
Fields parseQuery(std::string_view query);
/// `url` with the fields added to its query.
std::string withQuery(std::string url, const Fields& fields);
/// The fields between the "?" and the "#" of `url`.
Fields queryOf(std::string_view url);

/// In lower case and without its colon; empty for a relative address.
std::string urlScheme(std::string_view url);
/// "scheme://host:port" of an http or https address, or empty for anything else.
std::string urlOrigin(const std::string& url);
/// Where `reference` leads from the http, https or file address `base`; empty when nowhere.
std::string resolveUrl(const std::string& base, const std::string& reference);

/// An http or https address on this device.
bool isLoopbackUrl(const std::string& url);
/// An address that the app may talk to: https, or http on this device.
bool isServiceUrl(const std::string& url);
/// An address that may be handed to the browser or to a store's app.
bool isWebOrStoreUrl(const std::string& url);

}  // namespace velmora::platform
