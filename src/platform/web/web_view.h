/// Shows a web page, with its pictures, style sheets and links. It runs no scripts.
#pragma once

#include <functional>
#include <string>

#include "platform/display/nodes.h"
#include "platform/net/http.h"

namespace velmora::platform {

struct WebViewOptions {
  using Listener = std::function<void(const std::string&)>;

  /// In the parent. The view's position is the area's top left corner.
  Rect area;
  /// Gets every address that the view is asked to load: by its owner, a link or a refresh tag, in
  /// whose address "{userAgent}" stands for the view's user agent.
  Listener onRequest;
  /// Gets the reason why a page could not be loaded. The page before it stays.
  Listener onError;
  /// Gets a tapped link that is not for the view, such as a mail address: pass it to the launcher.
  Listener onOutsideLink;
};

/// Pages load, and listeners run, on later turns of the loop; a hidden view works too.
class WebView : public Handle<WebView> {
 public:
  using Handle::Handle;
  /// `http` must outlive the view.
  static WebView create(const Group& parent, Http& http, WebViewOptions options);

  /// The reader keeps their place.
  void setHeight(double height) const;

  /// A page on the web. Neither it nor anything it leads to can read a local file.
  void request(const std::string& url) const;
  /// A page in the resource folder: "rules/index.html".
  void requestResource(const std::string& path) const;

  /// Of the page that is shown; empty before the first.
  std::string url() const;
};

}  // namespace velmora::platform
