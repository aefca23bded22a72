// The services over real sockets, against a small server.
#include <mutex>

#include "base/crypto.h"
#include "fakes/running_server.h"
#include "installation.h"
#include "platform/net/curl_http.h"

namespace velmora::services {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// The client is made from the loop, so the loop must be declared first.
struct RealWeb {
  EventLoop loop{EventLoop::Clock::Real};
  std::unique_ptr<platform::Http> http = platform::makeCurlHttp(loop);
  TemporaryFolder folder;
};

struct LoopbackTest : testing::Test, RealWeb, Installation {
  LoopbackTest() : Installation(loop, *http, folder.path()) {
    const auto respond = [this](const Request& in, Response& out) {
      // The server answers on threads of its own while the test reads and writes the same maps, so
      // both sides take the lock.
      const std::scoped_lock lock(mutex);
      received[in.path].push_back(in);
      auto& queue = replies[in.path];
      // The request is recorded by now. A path without a reply left gets an empty body, which is
      // enough for requests whose answer does not matter.
      if (queue.empty()) return;
      out.body = queue.front();
      queue.erase(queue.begin());
    };
    // Comes last, once the handler and the maps it uses are ready.
    running.emplace(server.Get(".*", respond).Post(".*", respond).Put(".*", respond));
  }

  /// One for each request to come.
  void reply(const std::string& path, std::vector<std::string> bodies) {
    const std::scoped_lock lock(mutex);
    replies[path] = std::move(bodies);
  }

  /// Waits for it.
  Request request(const std::string& path, std::size_t index = 0) {
    // Returns a copy and frees the lock at once, so the server can record more while the loop
    // waits.
    const auto seen = [&] {
      const std::scoped_lock lock(mutex);
      return received[path];
    };
    // An index of 1 waits for the second request to that path. If it has not come after 20
    // seconds, at() throws and the test fails.
    loop.runUntil([&] { return seen().size() > index; }, 20s);
    return seen().at(index);
  }

  std::mutex mutex;
  std::map<std::string, std::vector<std::string>> replies;
  std::map<std::string, std::vector<Request>> received;
  httplib::Server server;
  // Declared last and therefore destroyed first, while the server, the maps and the mutex still
  // exist.
  std::optional<fakes::RunningServer> running;
};

TEST_F(LoopbackTest, AStaleSessionIsReplacedAtLogIn) {
  // The first log-in is refused with code 209, the second, sent without the old token, succeeds.
  reply("/db/login", {R"({"code": 209, "error": "stale"})", R"({"objectId": "u1", "sessionToken": "new"})"});
  consts.userDB_cloudAddress = running->url("/db/");
  parseInteg.init({});
  parseInteg.userLogin({"u1", "old"}, "A&B é", "1234", [&](const Json&) {
    // Sent from the callback, so it must already carry the token that the log-in has just brought.
    parseInteg.userUpdate({{"xp", 1}}, {});
  });

  EXPECT_EQ(request("/db/login").get_header_value("X-Parse-Session-Token"), "old");
  EXPECT_FALSE(request("/db/login", 1).has_header("X-Parse-Session-Token"));
  // The ampersand and the accent show that the name is escaped in the query and arrives whole.
  EXPECT_EQ(request("/db/login", 1).get_param_value("username"), "A&B é");
  EXPECT_EQ(request("/db/users/u1").get_header_value("X-Parse-Session-Token"), "new");
}

TEST_F(LoopbackTest, TheConfigurationLeadsToBothKindsOfPromotion) {
  // The configuration names the advertising address and one promotion with its picture, so a
  // single download has to set off both.
  reply("/data/apple/data.txt",
        {dumpJson({{"puburl", running->url("/ads")}, {"promos", {{{"id", 1}, {"im", "a.png"}}}}})});
  reply("/data/a.png", {somePicture()});
  reply("/ads/impression", {dumpJson({{"promoImage", base64Encode(somePicture())}})});
  consts.remoteBasePath = running->url("/data/");
  // The publisher's address is known once the configuration has been read, which is why the
  // advertising service is started in the callback.
  services.appsRemoteDataReader.Load(
      [&] { services.falquin.init({.userId = 3, .URL = core.state.publisherURL.value_or("")}, true); });

  EXPECT_TRUE(
      driver.waitUntil([&] { return driver.sees("interstitial") && core.state.promos.contains("1"); }, 20s));
  EXPECT_EQ(request("/ads/install").get_header_value("Content-Type"), "application/json");
}

TEST_F(LoopbackTest, EventsArriveAsJson) {
  consts.analyticsURL = running->url("/events");
  services.analytics.init();
  // Index 0 is init's first request. The server's empty answer to it lets the session start
  // follow.
  EXPECT_EQ(json(request("/events", 1).body)["event"], "Session Start");
}

TEST_F(LoopbackTest, ATweetArrivesWithItsPictureAfterALogInByWayOfTheMakersPage) {
  reply("/oauth/request_token", {"oauth_token=ask&oauth_token_secret=s1"});
  reply("/oauth/access_token", {"oauth_token=user&oauth_token_secret=s2"});
  reply("/statuses/update_with_media.json", {R"({"id": 5})"});
  consts.microblogURL = running->url("/");
  consts.twitterCallbackURL = "https://maker.example/back";
  writeFile(folder.path() / "gameEnd.jpg", somePicture());
  services.socialHandler.twitterPostHandler("I won ✓", "gameEnd.jpg");

  ASSERT_TRUE(loop.runUntil([&] { return !launcher.urls.empty(); }, 20s));
  // The callback address sent with the first request is the maker's page, and its "return" field
  // holds the address on which the app itself is listening.
  const std::string page = oauthCallbackIn(request("/oauth/request_token").get_header_value("Authorization"));
  EXPECT_THAT(page, testing::StartsWith(consts.twitterCallbackURL));
  const std::string app = platform::findField(platform::queryOf(page), "return").value();
  // Plays the part of the browser coming back from the log-in, with the token asked for above and
  // a verifier that must turn up in the access request.
  const auto browser = http->send({.url = app + "&oauth_token=ask&oauth_verifier=v"}, {});

  const Request post = request("/statuses/update_with_media.json");
  EXPECT_EQ(post.get_file_value("status").content, "I won ✓");
  // The picture is compared byte for byte, so neither the upload nor the form around it may alter
  // it.
  EXPECT_EQ(post.get_file_value("media[]").content, somePicture());
  EXPECT_THAT(request("/oauth/access_token").get_header_value("Authorization"),
              HasSubstr("oauth_verifier=\"v\""));
  EXPECT_TRUE(loop.runUntil([&] { return core.user.hasPostedToTwitter(); }, 20s));
}

}  // namespace
}  // namespace velmora::services
