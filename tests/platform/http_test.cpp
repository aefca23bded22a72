/*
 * Drives the curl-based HTTP client and the loopback listener over real sockets on this machine.
 * The fixture sets up two routes on an httplib server, and a test adds its own before it wraps the
 * server in a RunningServer and asks that for addresses. Requests go through one event loop on the
 * real clock, so timeouts pass in real time. Most tests use a helper that runs the loop until the
 * callback has come, and then check the response or the text of its error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "fakes/running_server.h"
#include "platform/net/curl_http.h"
#include "platform/net/loopback_listener.h"
#include "platform/net/multipart.h"

namespace velmora::platform {
namespace {

using fakes::RunningServer;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

struct HttpTest : testing::Test {
  HttpTest() {
    server.Get("/key",
               [](const Request& in, Response& out) { out.body = "key:" + in.get_header_value("X-Key"); });
    // Without `to` this route redirects to itself, so a client that follows it never arrives
    // anywhere.
    server.Get("/go", [](const Request& in, Response& out) {
      out.set_redirect(in.has_param("to") ? in.get_param_value("to") : "/go");
    });
  }

  // Makes the callback interface blocking. The callback writes to a local, which is fine because
  // the loop is run in here while `call` is still held. If nothing comes within 20 seconds,
  // `value()` throws, so the test fails instead of hanging.
  HttpResponse fetch(HttpRequest request) {
    std::optional<HttpResponse> response;
    const HttpCall call = http->send(std::move(request), [&](const auto& r) { response = r; });
    EXPECT_FALSE(response) << "The callback must wait for the loop";
    loop.runUntil([&] { return response.has_value(); }, 20s);
    return response.value();
  }

  // Declared before the client, which is built on it, and so destroyed after it.
  EventLoop loop{EventLoop::Clock::Real};
  std::unique_ptr<Http> http = makeCurlHttp(loop);
  httplib::Server server;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyAndThenStopsPolling) {
  server.Put("/thing", [](const Request& in, Response& out) {
    out.status = 404;
    out.body = in.get_header_value("Content-Type") + in.body;
  });
  const RunningServer running(server);
  // The length is given because the literal alone would end at the zero byte, leaving just "a".
  const std::string body("a\0b", 3);
  const HttpResponse response = fetch({"PUT", running.url("/thing"), {{"Content-Type", "x/y"}}, body});
  EXPECT_EQ(response.status, 404);
  EXPECT_EQ(response.body, "x/y" + body);
  // No timer left means that the client no longer asks the loop to wake it once its last request
  // is done.
  EXPECT_FALSE(loop.timeToNextTimer());
}

TEST_F(HttpTest, UploadsAForm) {
  server.Post("/up", [](const Request& in, Response& out) {
    const auto picture = in.get_file_value("media[]");
    out.body = in.get_file_value("status").content + "|" + picture.filename + "|" + picture.content;
  });
  const RunningServer running(server);
  HttpRequest request{"POST", running.url("/up")};
  // This content looks like the closing line of a form. The picture comes back whole only if the
  // real boundary is one that does not occur in it.
  const std::string awkward = "\r\n--velmora-form-part-0--\r\n";
  setMultipartBody(request, {{"status", "Won!"}, {"media[]", awkward, "end.jpg", "image/jpeg"}});
  EXPECT_EQ(fetch(request).body, "Won!|end.jpg|" + awkward);
}

TEST_F(HttpTest, RedirectsAreJudgedLikeTheFirstAddress) {
  httplib::Server other;
  other.Get("/key",
            [](const Request& in, Response& out) { out.body = "other:" + in.get_header_value("X-Key"); });
  const RunningServer running(server);
  const RunningServer elsewhere(other);
  // Each request carries a key, and the servers echo it, so the body tells whether the key went
  // along with the redirect.
  const auto redirectTo = [&](const std::string& to) {
    return fetch({.url = withQuery(running.url("/go"), {{"to", to}}), .headers = {{"X-Key", "k"}}});
  };
  EXPECT_EQ(redirectTo("/key").body, "key:k");
  EXPECT_EQ(redirectTo("/key").url, running.url("/key"));
  // Another port is another origin, so the page is fetched but the key is left behind: nothing
  // follows "other:".
  EXPECT_EQ(redirectTo(elsewhere.url("/key")).body, "other:");
  EXPECT_THAT(redirectTo("http://plain.invalid/").error, HasSubstr("not a secure"));
  EXPECT_THAT(redirectTo("file:///etc/passwd").error, HasSubstr("not a secure"));
  // The first hop goes to `/go` without a parameter, which then leads to itself until the client
  // stops counting hops.
  EXPECT_THAT(redirectTo("/go").error, HasSubstr("Too many"));
}

TEST_F(HttpTest, GivesUpOnHugeSlowOrMalformedExchanges) {
  std::promise<void> release;
  // The handler blocks its server thread until `release` is set, which has to happen before
  // `running` is destroyed at the end of the test.
  server.Get("/slow", [wait = release.get_future().share()](const Request&, Response&) { wait.get(); });
  const RunningServer running(server);
  // Without a key header the reply is "key:", four bytes against a limit of three.
  EXPECT_THAT(fetch({.url = running.url("/key"), .maxReplyBytes = 3}).error, HasSubstr("large"));
  EXPECT_THAT(fetch({.url = running.url("/slow"), .timeout = 50ms}).error, HasSubstr("Timeout"));
  // A line break inside a value would add a second header to the request, so the request has to
  // fail.
  EXPECT_TRUE(fetch({.url = running.url("/key"), .headers = {{"A", "b\r\nC: d"}}}).isNetworkError());
  release.set_value();
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
  // The certificate carries the public half of the very key that signs it, so no authority stands
  // behind it. It is valid from now for an hour, which rules out expiry as the reason for the
  // refusal.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer secure(certificate.get(), key.get());
  const RunningServer running(secure);
  EXPECT_THAT(fetch({.url = running.url("/", "https")}).error, HasSubstr("certificate"));
}

TEST_F(HttpTest, RequestsEndWithTheirOwner) {
  const RunningServer running(server);
  std::optional<HttpCalls> calls(*http);
  int answers = 0;
  for (int i = 0; i < 3; ++i) {
    calls->send({.url = running.url("/key")}, [&](const HttpResponse&) {
      // The first answer destroys the owner of all three requests from inside its own callback.
      // The other two must then end silently, so the count stays at 1.
      ++answers;
      calls.reset();
    });
  }
  // The answers cannot be waited for, as two never come. Idle timers show that nothing is pending.
  EXPECT_TRUE(loop.runUntil([&] { return !loop.timeToNextTimer(); }, 20s));
  EXPECT_EQ(answers, 1);
}

TEST_F(HttpTest, TheLoopbackListenerAnswersEvenAsItIsClosed) {
  std::unique_ptr<LoopbackListener> listener;
  listener = LoopbackListener::open(loop, [&](const LoopbackRequest& request) -> std::string {
    if (request.path != "/login") return "";
    // The listener is closed while it is still handling this request, yet the text returned
    // afterwards must reach the browser.
    listener.reset();
    return "Welcome, " + findField(request.query, "name").value_or("");
  });
  // Copied now, because `listener` is null by the time of the last request.
  const std::string origin = listener->origin();
  // An empty string from the handler becomes a 404, and the listener stays open for the next
  // request.
  EXPECT_EQ(fetch({.url = origin + "/favicon.ico"}).status, 404);
  EXPECT_EQ(fetch({.url = origin + "/login?name=A%20B"}).body, "Welcome, A B");
  EXPECT_TRUE(fetch({.url = origin + "/login"}).isNetworkError());
}

}  // namespace
}  // namespace velmora::platform
