/*
 * Exercises the client of the user database with canned replies and checks the addresses, session
 * tokens and callback values. The fixture starts it with a session, and keep() gathers what the
 * callbacks receive, where null stands for no usable reply.
 */
#include "installation.h"

namespace velmora::services {
namespace {

using platform::findField;

struct ParseIntegTest : FakeWebTest {
  ParseIntegTest() {
    consts.userDB_cloudAddress = base;
    consts.userDB_applicationId = "app";
    consts.userDB_restApiKey = "key";
    parseInteg.init({"u1", "t1"});
  }

  app::ReplyCallback keep() {
    return [this](const Json& reply) { answers.push_back(reply); };
  }
  std::optional<std::string> tokenOf(std::size_t request) const {
    return findField(http.requests.at(request).headers, "X-Parse-Session-Token");
  }

  const std::string base = "https://db.example/parse/";
  std::vector<Json> answers;
};

TEST_F(ParseIntegTest, ALogInIsRetriedOnceAndThenLeavesNoSession) {
  // This answers every address below the base, so the retry is refused as well. The update that
  // follows has no session left: it sends nothing and its callback gets null.
  http.answer(base, 400, R"({"code": 209, "error": "stale", "objectId": "x"})");
  parseInteg.userLogin({"u1", "old"}, "Ada", "1234", keep());
  loop.advance(1s);
  parseInteg.userUpdate({{"xp", 1}}, keep());
  loop.advance(1s);

  ASSERT_EQ(http.requests.size(), 2U);
  EXPECT_EQ(http.requests[1].url, base + "login?username=Ada&password=1234");
  EXPECT_EQ(tokenOf(0), "old");
  EXPECT_EQ(tokenOf(1), std::nullopt);
  // The reply handed on holds the error and its code but not the objectId.
  EXPECT_THAT(answers, testing::ElementsAre(json(R"({"error": "stale", "code": 209})"), nullptr));
  EXPECT_FALSE(driver.sees("alert"));
}

TEST_F(ParseIntegTest, EachFailedRequestAlertsButNonsenseDoesNot) {
  // A reply that is no JSON gives null without an alert, while the two hanging requests below each
  // raise one.
  http.answer(base + "login", 502, "<html>Bad gateway</html>");
  http.hang(base + "users");
  parseInteg.userLogin({"u1", "t1"}, "Ada", "1234", keep());
  loop.advance(1s);
  EXPECT_FALSE(driver.sees("alert"));

  parseInteg.userUpdate({{"xp", 1}}, keep());
  parseInteg.userPasswordReminder("ada@example.org", keep());
  loop.advance(5s);
  EXPECT_EQ(tokenOf(1), "t1");
  EXPECT_THAT(answers, testing::ElementsAre(nullptr, nullptr, nullptr));
  for (int alert = 0; alert < 2; ++alert) {
    EXPECT_EQ(driver.textOf("alertTitle"), "Server Connection Failed");
    driver.tap("alertButton1");
    // Lets the closed alert go before the next title is read.
    loop.advance(1s);
  }
  EXPECT_FALSE(driver.sees("alert"));
}

TEST_F(ParseIntegTest, OnlyTheLatestGameIsWrittenToAndOnlyWhenItsRecordExists) {
  http.answer(base, 201, R"({"objectId": "first"})");
  parseInteg.createGame();
  http.answer(base, 400, R"({"code": 119, "error": "no"})");
  parseInteg.createGame();
  loop.advance(1s);
  // The latest game got no record, so nothing is sent, not even to the record of the game before.
  parseInteg.finishGame({});
  EXPECT_EQ(http.requests.size(), 2U);

  http.answer(base, 201, R"({"objectId": "../g?"})");
  parseInteg.createGame();
  loop.advance(1s);
  parseInteg.quitGame();
  EXPECT_EQ(http.requests.back().method, "PUT");
  // The id is escaped, so its slash and question mark cannot change the path: ../g? becomes
  // ..%2Fg%3F.
  EXPECT_EQ(http.requests.back().url, base + "classes/Game/..%2Fg%3F");
}

TEST_F(ParseIntegTest, ChangedSettingsHoldFromTheNextInit) {
  consts.userDB_cloudAddress = "https://other.example/";
  // Still goes to the old address, because the new one is taken over by init and not when the
  // setting changes.
  parseInteg.userQuery(25, "-xp", "username,xp", {});
  parseInteg.init({});
  parseInteg.userQuery(25, "-xp", "username,xp", {});
  EXPECT_EQ(http.requests.at(0).url, base + "users?limit=25&order=-xp&keys=username%2Cxp");
  EXPECT_THAT(http.requests.at(1).url, testing::StartsWith("https://other.example/users?"));
}

}  // namespace
}  // namespace velmora::services
