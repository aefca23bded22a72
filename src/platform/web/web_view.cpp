/*
 * Takes an address from request to painted page. Each request waits on the loop, is reported to
 * the listener, and is then read from the bundled files or the network, parsed, and shown. The
 * page being loaded is kept apart from the shown one, which stays visible and usable until its
 * successor is ready. Listeners may remove the view, so after a report the code either stops or
 * checks that the view is still there.
 */
#include "platform/web/web_view.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/display/stage.h"
#include "platform/web/page_view.h"

namespace velmora::platform {
namespace {

/// A style sheet can ask for another, and that one for pictures.
constexpr int kMaxFetchRounds = 3;
/// Keeps a page that refreshes to itself from taking all the loop's time.
constexpr Millis kMinRefreshDelay = 100ms;

std::string withoutFragment(const std::string& url) {
  // Without a mark the search gives `npos`, and the whole address is returned.
  return url.substr(0, url.find('#'));
}

/// A page with all that it needs.
struct Document {
  Document(Http& http, const Path& resourceFolder, std::string address, std::string source)
      : url(std::move(address)), html(std::move(source)), resources(http, resourceFolder, url) {}

  // The order matters: `resources` is built from `url`, and `page` refers to `resources`, so it
  // must be destroyed before them.
  std::string url;
  std::string html;
  PageResources resources;
  std::optional<HtmlPage> page;
};

class Browser {
 public:
  Browser(const Group& view, Http& http, WebViewOptions options)
      : options_(std::move(options)),
        http_(http),
        view_(view),
        resourceFolder_(view.stage().resolve("res/")),
        pageView_(view, options_.area.size(), [this](Point point) { followLinkAt(point); }) {
    // The timer, the call and the loading document hold callbacks into this object, so they are
    // stopped when the view goes.
    view.onRemoved([this] { stopLoading(); });
  }

  // Empty until a first page is shown. While another loads, this is still the old address.
  std::string url() const { return shown_ ? shown_->url : ""; }

  void setHeight(double height) {
    options_.area.height = height;
    pageView_.setHeight(height);
  }

  /// An address that is not `allowed` is reported like any other, and then fails.
  void request(const std::string& url, bool allowed, Millis delay = 0ms) {
    // Even without a delay the work is left to the loop, so listeners are not called from inside
    // the caller's own request.
    next_ = view_.stage().loop().after(delay, [this, url, allowed] {
      if (!report(options_.onRequest, url)) return;
      if (allowed) return load(url);
      report(options_.onError, "This address cannot be shown");
    });
  }

 private:
  /// False when the listener has removed the view.
  bool report(const WebViewOptions::Listener& listener, const std::string& text) const {
    if (listener) listener(text);
    return view_.alive();
  }

  void stopLoading() {
    next_.cancel();
    call_.cancel();
    loading_.reset();
  }

  void load(const std::string& url) {
    // Whatever was still loading is given up, so a late answer cannot replace the newer page.
    call_.cancel();
    loading_.reset();
    if (isBundledUrl(url)) {
      // The fragment may stay on the address, as `readBundled` cuts it off itself and `present`
      // needs it later.
      if (auto html = readBundled(resourceFolder_, url)) return open(url, std::move(*html));
      report(options_.onError, "The page is missing");
      return;
    }
    call_ = http_.send({.url = withoutFragment(url)}, [this, url](const HttpResponse& response) {
      const std::string fragment = url.substr(withoutFragment(url).size());
      // The fragment is not sent, so it is put back here, on the address the response names. If
      // "a.html#top" is answered from "b.html", the page opens as "b.html#top".
      if (response.isSuccess()) return open(withoutFragment(response.url) + fragment, response.body);
      report(options_.onError, response.isNetworkError()
                                   ? response.error
                                   : fmt::format("The server answered with status {}", response.status));
    });
  }

  void open(const std::string& url, std::string html) {
    loading_ = std::make_unique<Document>(http_, resourceFolder_, url, std::move(html));
    parse(kMaxFetchRounds);
  }

  /// Only parsing tells what a page needs, so it is parsed again whenever more of that has come.
  void parse(int roundsLeft) {
    // Replaces the page but not its resources, so files fetched in the last round are found at
    // once.
    loading_->page.emplace(loading_->html, loading_->url, options_.area.size(), loading_->resources);
    // With three rounds a page is parsed at most four times. After the last one it is shown with
    // what it has, even if more files are wanted.
    if (roundsLeft > 0 && loading_->resources.hasUnfetched()) {
      loading_->resources.fetch([this, roundsLeft] { parse(roundsLeft - 1); });
    } else {
      present();
    }
  }

  void present() {
    // The view must let go of the old page before the next line destroys it. Moving the pointer
    // leaves the new document where it is, so the view's pointer to its page holds.
    pageView_.show(*loading_->page);
    shown_ = std::move(loading_);
    scrollToFragmentOf(shown_->url);
    // A request that is already waiting, such as a link tapped during loading, goes before the
    // page's own refresh.
    if (const auto refresh = shown_->page->refresh(); refresh && !next_.active()) {
      request(refresh->url, mayReach(shown_->url, refresh->url), std::max(refresh->delay, kMinRefreshDelay));
    }
  }

  void scrollToFragmentOf(const std::string& url) const {
    const std::size_t mark = url.find('#');
    if (mark == std::string::npos) return;
    // The fragment is percent-encoded in the address but not in the page's ids. One that matches
    // nothing leads to the top.
    pageView_.scrollTo(shown_->page->anchorTop(urlDecode(url.substr(mark + 1))).value_or(0));
  }

  void followLinkAt(Point point) {
    const auto link = shown_ ? shown_->page->linkAt(point) : std::nullopt;
    if (!link) return;
    // A link within the shown page only scrolls, with no request and no report. If it has no
    // fragment, nothing happens.
    if (withoutFragment(*link) == withoutFragment(shown_->url)) {
      scrollToFragmentOf(*link);
    } else if (mayReach(shown_->url, *link)) {
      request(*link, true);
    } else if (urlScheme(*link) != "file") {
      // Links the page may not follow go to the listener, except those to files, which are dropped
      // silently.
      report(options_.onOutsideLink, *link);
    }
  }

  WebViewOptions options_;
  Http& http_;
  Group view_;
  Path resourceFolder_;
  PageView pageView_;
  std::unique_ptr<Document> shown_;
  std::unique_ptr<Document> loading_;
  Timer next_;
  HttpCall call_;
};

}  // namespace

WebView WebView::create(const Group& parent, Http& http, WebViewOptions options) {
  const Group view = parent.group().at(options.area.left, options.area.top);
  // The browser is attached to the view, where the handle's methods look it up. When they find
  // none they do nothing, and `url` gives an empty text.
  if (view) view.attach<Browser>(view, http, std::move(options));
  return WebView(view.element());
}

void WebView::setHeight(double height) const {
  if (auto* browser = attached<Browser>()) browser->setHeight(height);
}

void WebView::request(const std::string& url) const {
  // An address from outside has to be a service's own to be loaded, whereas `requestResource`
  // builds a bundled one that needs no such test.
  if (auto* browser = attached<Browser>()) browser->request(url, isServiceUrl(url));
}

void WebView::requestResource(const std::string& path) const {
  if (auto* browser = attached<Browser>()) browser->request(bundledUrl(path), true);
}

std::string WebView::url() const {
  const auto* browser = attached<Browser>();
  return browser ? browser->url() : "";
}

}  // namespace velmora::platform
