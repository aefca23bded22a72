/// The files that one web page asks for, and the rules on which it may have.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/files.h"
#include "platform/net/http.h"

namespace velmora::platform {

/// Bundled pages have addresses such as "file:///rules/index.html", whose root is the resource folder.
std::string bundledUrl(const std::string& path);
bool isBundledUrl(const std::string& url);
/// No address leads out of the resource folder.
std::optional<std::string> readBundled(const Path& resourceFolder, const std::string& url);

/// Whether the page at `from` may load or lead to `to`. Only pages on this device can reach into it.
bool mayReach(const std::string& from, const std::string& to);

class PageResources {
 public:
  PageResources(Http& http, Path resourceFolder, std::string pageUrl);

  /// The file's content, which is empty when it is refused, missing, or still to be fetched.
  const std::string& get(const std::string& url);

  bool hasUnfetched() const { return !unfetched_.empty(); }
  /// Fetches the web's files that were asked for so far. One that fails stays empty.
  void fetch(const Callback& onDone);

 private:
  HttpCalls calls_;
  Path resourceFolder_;
  std::string pageUrl_;
  std::map<std::string, std::string> files_;
  std::vector<std::string> unfetched_;
  std::size_t awaited_ = 0;
};

}  // namespace velmora::platform
