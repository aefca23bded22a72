/*
 * Decides what a page may load and keeps what it got. `get` reads bundled files at once but only
 * queues those of the web, and `fetch` fills in their entries later. Refused and failed files keep
 * an empty entry too, so no address is queued twice.
 */
#include "platform/web/page_resources.h"

#include <utility>

namespace velmora::platform {
namespace {

constexpr std::string_view kBundledRoot = "file:///";
/// A page that asks the web for more does without the rest.
constexpr std::size_t kMaxFiles = 128;

}  // namespace

std::string bundledUrl(const std::string& path) {
  return std::string(kBundledRoot) + path;
}

bool isBundledUrl(const std::string& url) {
  return url.starts_with(kBundledRoot);
}

std::optional<std::string> readBundled(const Path& resourceFolder, const std::string& url) {
  // The query and fragment are cut off before decoding, so an encoded "%23" stays part of the
  // file's name. The address must start with the bundled root, which callers check first.
  const std::string path = urlDecode(url.substr(0, url.find_first_of("?#")).substr(kBundledRoot.size()));
  if (path.find('\0') != std::string::npos) return std::nullopt;
  // Made normal as an absolute path, it has no ".." left.
  return readFile(resourceFolder / Path("/" + path).lexically_normal().relative_path());
}

bool mayReach(const std::string& from, const std::string& to) {
  if (isBundledUrl(to)) return isBundledUrl(from);
  if (isLoopbackUrl(to)) return isBundledUrl(from) || isLoopbackUrl(from);
  return isServiceUrl(to);
}

PageResources::PageResources(Http& http, Path resourceFolder, std::string pageUrl)
    : calls_(http), resourceFolder_(std::move(resourceFolder)), pageUrl_(std::move(pageUrl)) {}

const std::string& PageResources::get(const std::string& url) {
  const auto [file, isNew] = files_.try_emplace(url);
  if (isNew && mayReach(pageUrl_, url)) {
    if (isBundledUrl(url)) {
      file->second = readBundled(resourceFolder_, url).value_or("");
    } else if (files_.size() <= kMaxFiles) {
      // The size counts refused and bundled files as well, and already includes this one: the
      // 128th entry may still be fetched, the 129th not.
      unfetched_.push_back(url);
    }
  }
  return file->second;
}

void PageResources::fetch(const Callback& onDone) {
  // Set before the first call goes out, so an early answer cannot bring it to zero too soon. With
  // nothing queued `onDone` never runs, so ask `hasUnfetched` first.
  awaited_ = unfetched_.size();
  for (const std::string& url : std::exchange(unfetched_, {})) {
    calls_.send({.url = url}, [this, url, onDone](const HttpResponse& response) {
      if (response.isSuccess()) files_[url] = response.body;
      if (--awaited_ == 0) onDone();
    });
  }
}

}  // namespace velmora::platform
