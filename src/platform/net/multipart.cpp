/*
 * Joins form parts into one request body, each behind a boundary line and its own headers, using a
 * boundary that occurs in none of the contents.
 */
#include "platform/net/multipart.h"

#include <fmt/core.h>

#include <algorithm>

namespace velmora::platform {
namespace {

std::string unusedBoundary(const std::vector<FormPart>& parts) {
  for (int attempt = 0;; ++attempt) {
    // When a content holds "velmora-form-part-0", the next attempt tries "velmora-form-part-1",
    // and so on until one is free.
    std::string boundary = fmt::format("velmora-form-part-{}", attempt);
    const auto holdsIt = [&](const FormPart& part) {
      return part.content.find(boundary) != std::string::npos;
    };
    if (std::ranges::none_of(parts, holdsIt)) return boundary;
  }
}

/// Escapes what could end the quotes or the line, and nothing else: "media[]" must stay as it is.
std::string escapedName(std::string_view name) {
  std::string escaped;
  for (const char c : name) {
    const std::string letter(1, c);
    // A name such as a"b becomes a%22b.
    escaped += c == '"' || c == '\r' || c == '\n' ? urlEncode(letter) : letter;
  }
  return escaped;
}

std::string headersOf(const FormPart& part) {
  std::string headers = fmt::format("Content-Disposition: form-data; name=\"{}\"", escapedName(part.name));
  if (!part.fileName.empty()) {
    headers +=
        fmt::format("; filename=\"{}\"\r\nContent-Type: {}", escapedName(part.fileName), part.mimeType);
  }
  return headers;
}

}  // namespace

void setMultipartBody(HttpRequest& request, const std::vector<FormPart>& parts) {
  const std::string boundary = unusedBoundary(parts);
  // Appended to the headers without replacing an earlier one, so call this once for a request.
  request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
  request.body.clear();
  for (const FormPart& part : parts) {
    request.body += fmt::format("--{}\r\n{}\r\n\r\n{}\r\n", boundary, headersOf(part), part.content);
  }
  // The two closing dashes mark the end of the body, so this line is written even for no parts.
  request.body += fmt::format("--{}--\r\n", boundary);
}

}  // namespace velmora::platform
