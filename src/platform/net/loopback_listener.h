/// A tiny web server on 127.0.0.1, to which the browser brings the answer of a log-in or a dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/event_loop.h"
#include "platform/net/url.h"

namespace velmora::platform {

struct LoopbackRequest {
  std::string path;  ///< "/login", without the query.
  Fields query;
};

/// Any program or web page can send it requests: check a secret of your own in each.
class LoopbackListener {
 public:
  /// Answers a GET with the HTML page to show; an empty one gives "404 Not Found". It may destroy
  /// the listener, and the page is still sent.
  using Handler = std::function<std::string(const LoopbackRequest&)>;

  /// Listens on `port`, or on any free one for 0. Null when that is not possible.
  static std::unique_ptr<LoopbackListener> open(EventLoop& loop, Handler handler, int port = 0);

  virtual ~LoopbackListener() = default;

  /// "http://127.0.0.1:PORT"
  virtual std::string origin() const = 0;
};

}  // namespace velmora::platform
