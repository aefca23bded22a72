/// Web requests that never block the event loop and end with their owner.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "platform/net/url.h"

namespace velmora::platform {

/// How the app and its web view introduce themselves.
inline constexpr const char* kUserAgent = "Mozilla/5.0 (X11; Linux) Velmora";

struct HttpRequest {
  std::string method = "GET";
  std::string url;  ///< Must pass `isServiceUrl`, and so must every redirect.
  Fields headers;
  std::string body;
  Millis timeout = 10s;  ///< For the whole exchange.
  std::size_t maxReplyBytes = std::size_t{8} << 20U;
};

struct HttpResponse {
  int status = 0;  ///< 0 when no reply came.
  std::string body;
  std::string error;  ///< Why no reply came. It never quotes the address, which may hold a secret.
  std::string url;    ///< The address that answered, after redirects.

  bool isNetworkError() const { return status == 0; }
  bool isSuccess() const { return status / 100 == 2; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// A request under way. Dropping it cancels the request, and its callback then never runs.
class HttpCall {
 public:
  HttpCall() = default;
  HttpCall(HttpCall&&) = default;
  HttpCall& operator=(HttpCall&&) = default;

  void cancel() { callback_.reset(); }
  bool pending() const { return callback_ && *callback_; }

 private:
  friend class Http;
  friend class HttpReply;
  std::shared_ptr<HttpCallback> callback_;
};

/// The way back from an implementation of `Http` to whoever holds the call.
class HttpReply {
 public:
  explicit HttpReply(const HttpCall& call) : callback_(call.callback_) {}

  bool wanted() const { return !callback_.expired(); }
  /// Runs the callback, unless it has run or the call was dropped.
  void deliver(const HttpResponse& response) const;

 private:
  std::weak_ptr<HttpCallback> callback_;
};

class Http {
 public:
  virtual ~Http() = default;

  /// `onDone` runs once, on a later turn of the event loop, whether or not a reply came.
  [[nodiscard]] HttpCall send(HttpRequest request, HttpCallback onDone);

 private:
  virtual void start(HttpRequest request, HttpReply reply) = 0;
};

/// Any number of requests that end with one owner.
class HttpCalls {
 public:
  explicit HttpCalls(Http& http) : http_(http) {}

  void send(HttpRequest request, HttpCallback onDone = {});
  void cancelAll() { calls_.clear(); }
  bool pending() const;

 private:
  Http& http_;
  std::vector<HttpCall> calls_;
};

}  // namespace velmora::platform
