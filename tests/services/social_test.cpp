/*
 * Checks the OAuth signature and plays both posting flows from the player's tap to the notice at
 * the end. The app's own web calls are answered by the scripted http fake, while the pages it
 * opens are only recorded by the launcher. The fixture reads the redirect address, state and token
 * out of the latest recorded page or signed header, then answers at the app's loopback address
 * with a real HTTP client. App and client share one loop, so a reply arrives only while a test
 * runs or advances it.
 */
#include "installation.h"
#include "platform/net/curl_http.h"

namespace velmora::services {
namespace {

using platform::Fields;
using platform::findField;
using platform::queryOf;
using platform::withQuery;
using testing::HasSubstr;

// The example of RFC 5849, section 1.2.
TEST(OAuth, SignsAsTheStandardDoes) {
  // The timestamp and nonce are fixed here because both enter the signature, which would otherwise
  // differ at each run.
  const OAuthSigner signer{.consumer = {"dpf43f3p2l4k3l03", "kd94hf93k423kf44"},
                           .token = {"nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
                           .timestamp = 137131202,
                           .nonce = "chapoH"};
  // Capitals in the scheme and host and the default port 80 must drop out before signing, so both
  // spellings give the same signature.
  for (const std::string origin : {"http://photos.example.net", "HTTP://Photos.Example.net:80"}) {
    EXPECT_THAT(signer.authorization({.url = origin + "/photos?file=vacation.jpg&size=original"}),
                HasSubstr("oauth_signature=\"MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D\""));
  }
}

struct SocialTest : FakeWebTest {
  SocialTest() {
    consts.socialNetworkURL = "https://social.example/";
    consts.microblogURL = blog;
    http.answer(blog + "oauth/request_token", 200, "oauth_token=ask&oauth_token_secret=s1");
    http.answer(blog + "oauth/access_token", 200, "oauth_token=user&oauth_token_secret=s2&screen_name=ada");
    http.answer(blog + "statuses/", 200, R"({"id_str": "1"})");
  }

  /// Calls at the app's real loopback address, as the browser would. Gives the HTTP status.
  int browse(const std::string& url) {
    // Negative means that no reply has come yet. If the loop gives up first, the caller gets -1,
    // which equals no HTTP status.
    int status = -1;
    const auto call = browser->send({.url = url}, [&](const auto& reply) { status = reply.status; });
    loop.runUntil([&] { return status >= 0; }, 24h);
    return status;
  }

  // Reads the page opened last, so one must have been opened before. A parameter that the page
  // lacks reads as empty.
  std::string parameter(const char* name) const {
    return findField(queryOf(launcher.urls.back()), name).value_or("");
  }
  void answerDialog(const Fields& answer) { browse(withQuery(parameter("redirect_uri"), answer)); }
  // Sends back the state that the app put into its log-in page; an answer with another state gets
  // 404.
  void answerLogIn(Fields answer) {
    answer.emplace_back("state", parameter("state"));
    answerDialog(answer);
  }

  std::string authorization() const {
    return findField(http.requests.back().headers, "Authorization").value();
  }

  // The callback address stands in the signed header of the request-token call, which is still the
  // latest request after the first second. The second advance covers the access token and the
  // tweet itself.
  void tweetAndAuthorise(const std::string& picture = {}) {
    EXPECT_EQ(social.twitterPostHandler("Hello", picture), Posting::UnderWay);
    loop.advance(1s);
    browse(withQuery(oauthCallbackIn(authorization()),
                     {{"oauth_token", parameter("oauth_token")}, {"oauth_verifier", "v"}}));
    loop.advance(1s);
  }

  /// Also clears it away.
  bool noticeSays(const char* key) {
    // Clearing the layer keeps an old notice from satisfying the next check.
    loop.advance(100ms);
    const bool seen = driver.sees(core.i10l.text(key));
    stage.dialogLayer().clear();
    return seen;
  }

  const std::string blog = "https://blog.example/";
  std::unique_ptr<platform::Http> browser = platform::makeCurlHttp(loop);
  SocialHandler& social = services.socialHandler;
  bool& busy = core.state.externalActionActive;
};

TEST_F(SocialTest, WithoutAServiceOrABrowserAPostFailsAtOnce) {
  // The launcher still records the page that it fails to open, hence the one URL counted at the
  // end.
  launcher.works = false;
  EXPECT_EQ(social.fbPostHandler("Title", "Text"), Posting::Failed);
  EXPECT_TRUE(noticeSays("fbPostFailedTitle"));

  consts.socialNetworkURL = consts.microblogURL = "";
  EXPECT_EQ(social.fbPostHandler("Title", "Text"), Posting::Failed);
  EXPECT_TRUE(noticeSays("fbPostFailedTitle"));
  EXPECT_EQ(social.twitterPostHandler("Text"), Posting::Failed);
  EXPECT_TRUE(noticeSays("twitterPostFailedTitle"));
  EXPECT_FALSE(busy);
  EXPECT_EQ(launcher.urls.size(), 1U);
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(SocialTest, ALinkIsSharedAfterALogInThatNobodyElseCanAnswer) {
  EXPECT_EQ(social.fbPostHandler("Title", "Text & more", "gameEnd.jpg"), Posting::UnderWay);
  EXPECT_EQ(social.fbPostHandler("Second", "Ignored"), Posting::Ignored);
  EXPECT_EQ(social.twitterPostHandler("Ignored"), Posting::Ignored);
  // The forged answer also moves nothing on: no second page opens.
  EXPECT_EQ(browse(withQuery(parameter("redirect_uri"), {{"code", "c"}, {"state", "forged"}})), 404);
  ASSERT_EQ(launcher.urls.size(), 1U);

  // The log-in opens the sharing dialog as a new page, so parameter() reads from that one below.
  answerLogIn({{"code", "c"}});
  EXPECT_TRUE(busy);
  EXPECT_EQ(parameter("caption"), "Title");
  EXPECT_EQ(parameter("description"), "Text & more");
  EXPECT_EQ(parameter("link"), "https://store.example/store/apps/details?id=com.zembra.nevix");

  answerDialog({{"PostID", "9"}});
  EXPECT_TRUE(noticeSays("fbPostSuccessText"));
  EXPECT_TRUE(core.user.hasPostedToFacebook());
  EXPECT_FALSE(busy);
}

TEST_F(SocialTest, OnlyAFailedLogInWaitsForTheNextSessionAndOnlyAFailedDialogIsReported) {
  social.fbPostHandler("Title", "Text");
  answerLogIn({{"error", "access_denied"}});
  social.fbPostHandler("Title", "Text");
  answerLogIn({{"error", "server_error"}});
  // A denied log-in lets the next post ask again, but the server error does not: three posts open
  // two pages.
  social.fbPostHandler("Title", "Text");
  EXPECT_EQ(launcher.urls.size(), 2U);

  social.init();
  social.fbPostHandler("Title", "Text");
  answerLogIn({{"code", "c"}});
  // An empty answer is a dialog closed without posting, which ends the action without a notice.
  answerDialog({});
  loop.advance(100ms);
  EXPECT_FALSE(driver.sees("notice") || busy);

  // The log-in is kept by now, so the page opened is the dialog itself.
  social.fbPostHandler("Title", "Text");
  answerDialog({{"error_code", "100"}, {"postid", ""}});
  EXPECT_TRUE(noticeSays("fbPostFailedTitle"));
  EXPECT_FALSE(core.user.hasPostedToFacebook());
}

TEST_F(SocialTest, AnInvitationIsTweetedWithTheIconUnderThePlayersToken) {
  tweetAndAuthorise();
  // Request token, access token, tweet: the tweet is requests[2].
  ASSERT_EQ(http.requests.size(), 3U);
  EXPECT_THAT(authorization(), HasSubstr("oauth_token=\"user\""));
  EXPECT_THAT(http.requests[2].body, HasSubstr("Hello"));
  EXPECT_NE(http.requests[2].body.find(somePicture()), std::string::npos);
  EXPECT_TRUE(noticeSays("twitterPostSuccessText"));
  EXPECT_TRUE(core.user.hasPostedToTwitter());
  EXPECT_FALSE(busy);
}

TEST_F(SocialTest, AnUnconfirmedTweetFailsAndARejectedTokenIsReplaced) {
  tweetAndAuthorise("missing.jpg");
  EXPECT_TRUE(noticeSays("twitterPostFailedTitle"));

  // A tweet counts only with both a good status and an id in the reply: the first answer lacks the
  // id, the second the status. The 401 comes last because it discards the token, which makes the
  // player authorise again below.
  for (const auto& [status, body] :
       {std::pair{200, "<html>Welcome</html>"}, {500, "{\"id\": 1}"}, {401, ""}}) {
    http.answer(blog + "statuses/", status, body);
    social.twitterPostHandler("Hello");
    loop.advance(1s);
    EXPECT_TRUE(noticeSays("twitterPostFailedTitle")) << status;
  }
  EXPECT_FALSE(core.user.hasPostedToTwitter());

  http.answer(blog + "statuses/", 200, "{\"id\": 1}");
  tweetAndAuthorise();
  EXPECT_TRUE(core.user.hasPostedToTwitter());
}

}  // namespace
}  // namespace velmora::services
