/*
 * Runs requests through libcurl's multi interface without blocking: a timer on the event loop
 * moves all transfers forward and then hands out the finished ones. start() adds a Transfer, which
 * puts its own handle into the shared pool; poll() drops cancelled transfers, lets the pool mark
 * the ended ones, and delivers their outcomes. A redirect keeps the same Transfer and sends it
 * again after fresh checks. The pool must outlive the transfers, since each one leaves it in its
 * destructor.
 */
#include "platform/net/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

constexpr Millis kPollInterval{10};
constexpr int kMaxRedirects = 5;

// The status stays 0, which is what HttpResponse::isNetworkError() looks for.
HttpResponse failure(std::string why) {
  return {.error = std::move(why)};
}

// A line break inside a header would start another header in the request.
bool hasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

/// Why the request must not be sent, if there is a reason.
std::optional<std::string> objectionTo(const HttpRequest& request) {
  if (!isServiceUrl(request.url)) return "The address is not a secure web address";
  for (const auto& [name, value] : request.headers) {
    if (hasLineBreak(name + value)) return "A header holds a line break";
  }
  return std::nullopt;
}

/// One request on its way, through all its redirects.
class Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, HttpReply reply)
      : multi_(multi), request_(std::move(request)), reply_(std::move(reply)) {
    send();
  }
  // Runs before easy_ is cleaned up, as a handle must leave the multi handle first.
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  const HttpReply& reply() const { return reply_; }
  /// Set once the transfer has ended.
  const std::optional<HttpResponse>& outcome() const { return outcome_; }

  void onExchangeEnded(CURLcode result) {
    // Leaves the pool first, because a redirect adds the same handle again.
    curl_multi_remove_handle(multi_, easy_.get());
    if (result != CURLE_OK) {
      outcome_ = failure(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
    } else if (const char* next = info<char*>(CURLINFO_REDIRECT_URL);
               next != nullptr && request_.method == "GET") {
      followRedirect(next);
    } else {
      // A redirect answer to a method other than GET ends here too, with its 3xx status.
      outcome_ = {.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                  .body = std::move(received_),
                  .url = request_.url};
    }
  }

 private:
  void send() {
    if (auto objection = objectionTo(request_)) {
      outcome_ = failure(std::move(*objection));
      return;
    }
    // The body of a redirect answer is not part of the final one.
    received_.clear();
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_USERAGENT, kUserAgent);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_TIMEOUT_MS, std::max<long>(1, request_.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Cancelling must not wait for a name lookup that hangs.
    set(CURLOPT_PROXY, isLoopbackUrl(request_.url) ? "" : nullptr);
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    setHeaders();
    // libcurl does not copy the body, so request_ must keep it unchanged while the transfer runs.
    if (request_.method != "GET") {
      set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK) {
      outcome_ = failure("The request could not be started");
    }
  }

  void setHeaders() {
    headers_.reset(curl_slist_append(nullptr, "Expect:"));  // Uploads start without asking first.
    for (const auto& [name, value] : request_.headers) {
      curl_slist_append(headers_.get(), fmt::format("{}: {}", name, value).c_str());
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
  }

  /// Followed here and not by libcurl, so that every step is judged like the first.
  void followRedirect(std::string next) {
    // The fifth redirect is still followed and the sixth fails.
    if (++redirects_ > kMaxRedirects) {
      outcome_ = failure("Too many redirects");
    } else if (isLoopbackUrl(next) && !isLoopbackUrl(request_.url)) {
      outcome_ = failure("A server may not redirect to this device");
    } else {
      // Keys and tokens are meant for the server that was asked.
      if (urlOrigin(next) != urlOrigin(request_.url)) request_.headers.clear();
      request_.url = std::move(next);
      // The limit covers the whole chain: after 3 of 10 seconds the next step gets 7. When nothing
      // is left, send() still passes 1 ms, since libcurl takes 0 for no limit.
      request_.timeout -= std::chrono::duration_cast<Millis>(
          std::chrono::microseconds(info<curl_off_t>(CURLINFO_TOTAL_TIME_T)));
      send();
    }
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, so
    // received_ never grows past the limit.
    if (transfer.received_.size() + count > transfer.request_.maxReplyBytes) return 0;
    transfer.received_.append(bytes, count);
    return count;
  }

  template <typename Value>
  void set(CURLoption option, Value value) {
    // The call is variadic, so the value must already have the type that the option expects, such
    // as 1L and not 1.
    curl_easy_setopt(easy_.get(), option, value);
  }

  template <typename Value>
  Value info(CURLINFO what) const {
    Value value{};
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  CURLM* multi_;
  HttpRequest request_;
  HttpReply reply_;
  Owned<curl_slist, curl_slist_free_all> headers_;
  Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string received_;
  int redirects_ = 0;
  std::optional<HttpResponse> outcome_;
};

/// libcurl and its pool of connections, started for as long as this lives.
class Pool {
 public:
  Pool() : multi_(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr) {}
  ~Pool() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  CURLM* multi() const { return multi_; }

  void moveData() const {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The result is passed by value, because the message is gone once the handle leaves the
      // pool.
      static_cast<Transfer*>(transfer)->onExchangeEnded(message->data.result);
    }
  }

 private:
  CURLM* multi_;
};

class CurlHttp final : public Http {
 public:
  explicit CurlHttp(EventLoop& loop) : loop_(loop) {}

 private:
  void start(HttpRequest request, HttpReply reply) override {
    if (!pool_) pool_.emplace();
    // Asked before the transfer is added: only an empty list has no timer running.
    if (transfers_.empty()) poll_ = loop_.every(kPollInterval, [this] { poll(); });
    // A request that is refused at once still joins the list, so its callback too waits for the
    // next poll().
    transfers_.emplace_back(pool_->multi(), std::move(request), std::move(reply));
  }

  void poll() {
    // Destroying a transfer cancels it, so a dropped call costs no more traffic.
    transfers_.remove_if([](const Transfer& transfer) { return !transfer.reply().wanted(); });
    pool_->moveData();

    std::vector<std::pair<HttpReply, HttpResponse>> ended;
    transfers_.remove_if([&](const Transfer& transfer) {
      // Replies hold weak pointers, so a call that an earlier callback drops gets nothing.
      if (transfer.outcome()) ended.emplace_back(transfer.reply(), *transfer.outcome());
      return transfer.outcome().has_value();
    });
    if (transfers_.empty()) poll_.cancel();

    // Last, because a callback may send, cancel, or destroy this object.
    for (const auto& [reply, response] : ended) reply.deliver(response);
  }

  EventLoop& loop_;
  // Declared before transfers_, so it is destroyed after them.
  std::optional<Pool> pool_;
  std::list<Transfer> transfers_;  // A list, because libcurl holds their addresses.
  Timer poll_;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp(EventLoop& loop) {
  return std::make_unique<CurlHttp>(loop);
}

}  // namespace velmora::platform
