/// Real web requests.
#pragma once

#include <memory>

#include "base/event_loop.h"
#include "platform/net/http.h"

namespace velmora::platform {

/// Certificates are verified, and only a GET follows redirects. The loop polls the transfers only
/// while there are any. Time-outs run on the real clock, since the servers do.
std::unique_ptr<Http> makeCurlHttp(EventLoop& loop);

}  // namespace velmora::platform
