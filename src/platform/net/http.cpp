/*
 * Carries each callback in a shared pointer that the HttpCall owns and the HttpReply only watches,
 * so dropping the call cancels it.
 */
#include "platform/net/http.h"

#include <algorithm>
#include <utility>

namespace velmora::platform {

void HttpReply::deliver(const HttpResponse& response) const {
  const auto callback = callback_.lock();
  // Emptied before it runs, so it cannot run twice and pending() is already false inside it.
  if (callback && *callback) std::exchange(*callback, nullptr)(response);
}

HttpCall Http::send(HttpRequest request, HttpCallback onDone) {
  // An empty callback would read as no longer pending.
  if (!onDone) onDone = [](const HttpResponse&) {};
  HttpCall call;
  call.callback_ = std::make_shared<HttpCallback>(std::move(onDone));
  start(std::move(request), HttpReply(call));
  return call;
}

void HttpCalls::send(HttpRequest request, HttpCallback onDone) {
  std::erase_if(calls_, [](const HttpCall& call) { return !call.pending(); });
  calls_.push_back(http_.send(std::move(request), std::move(onDone)));
}

bool HttpCalls::pending() const {
  return std::ranges::any_of(calls_, &HttpCall::pending);
}

}  // namespace velmora::platform
