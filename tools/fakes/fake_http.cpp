/*
 * Answers requests from a list of rules, each an address prefix with a function. The public calls
 * add rules through serve; start records a request, asks respondTo for the outcome and delivers it
 * later by timer.
 */
#include "fakes/fake_http.h"

namespace velmora::fakes {

using platform::HttpRequest;
using platform::HttpResponse;

namespace {

HttpResponse refusal() {
  return {.error = "Couldn't connect to server"};
}

}  // namespace

void FakeHttp::serve(std::string urlPrefix, Server server) {
  // New rules go in front, and respondTo takes the first match. With "a" added before "ab", "abc"
  // meets "ab"; added the other way round, it meets "a".
  rules_.emplace(rules_.begin(), std::move(urlPrefix), std::move(server));
}

void FakeHttp::answer(std::string urlPrefix, int status, std::string body) {
  serve(std::move(urlPrefix), [status, body = std::move(body)](const HttpRequest&) {
    return HttpResponse{.status = status, .body = body};
  });
}

void FakeHttp::refuse(std::string urlPrefix) {
  serve(std::move(urlPrefix), [](const HttpRequest&) { return refusal(); });
}

void FakeHttp::hang(std::string urlPrefix) {
  serve(std::move(urlPrefix), [](const HttpRequest&) { return std::nullopt; });
}

void FakeHttp::start(HttpRequest request, platform::HttpReply reply) {
  requests.push_back(request);
  const std::optional<HttpResponse> served = respondTo(request);
  HttpResponse response = served.value_or(HttpResponse{.error = "Timeout was reached"});
  if (response.url.empty()) response.url = request.url;
  // Never delivered within the call: 20 ms for an answer or refusal, the request's own time-out
  // for a hang.
  timers_.after(served ? kLatency : request.timeout, [reply, response] { reply.deliver(response); });
}

std::optional<HttpResponse> FakeHttp::respondTo(const HttpRequest& request) const {
  if (!platform::isServiceUrl(request.url)) return refusal();
  for (const auto& [prefix, server] : rules_) {
    if (request.url.starts_with(prefix)) return server(request);
  }
  return refusal();
}

}  // namespace velmora::fakes
