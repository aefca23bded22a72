/*
 * Sends events through the analytics service to a fake web and reads the recorded bodies to see
 * what goes out, in which order and under which key.
 */
#include "installation.h"

namespace velmora::services {
namespace {

struct AnalyticsTest : FakeWebTest {
  AnalyticsTest() {
    consts.analyticsURL = "https://stats.example/events";
    consts.flurryIds = {"ANDROID", "IPHONE", "IPAD"};
  }
  Analytics& analytics = services.analytics;
};

TEST_F(AnalyticsTest, TheSessionStartsOnlyOnceTheServiceHasAnswered) {
  analytics.init();
  loop.advance(1s);
  analytics.logEvent(Events::promoAccept, {{"id", "7"}});
  // These are init's own request and the event, with no session start between them. Once the
  // address answers, init sends number 2 and the session start follows as number 3.
  ASSERT_EQ(http.requests.size(), 2U);
  EXPECT_EQ(bodyOf(1)["event"], "Promo Accept");
  EXPECT_EQ(bodyOf(1)["parameters"]["id"], "7");

  http.answer(consts.analyticsURL, 204, "");
  analytics.init();
  loop.advance(1s);
  EXPECT_EQ(bodyOf(3)["event"], "Session Start");
}

TEST_F(AnalyticsTest, EachKindOfBuildHasItsKey) {
  const std::vector<std::array<const char*, 3>> builds{
      {"Android", "iPad", "ANDROID"}, {"iPhone OS", "iPad", "IPAD"}, {"iPhone OS", "iPhone", "IPHONE"}};
  for (const auto& [system, model, key] : builds) {
    // The iPad and the iPhone share a system name, so the model has to decide between their keys.
    consts.device = {.platformName = system, .model = model};
    analytics.init();
    EXPECT_EQ(bodyOf(http.requests.size() - 1)["apiKey"], key);
  }
}

TEST_F(AnalyticsTest, TheLastEventHoldsTheExitUpOnlyBriefly) {
  analytics.init();
  services.finishSending(loop);
  EXPECT_FALSE(analytics.isSending());

  http.hang(consts.analyticsURL);
  analytics.logEvent(Events::sessionExit);
  services.finishSending(loop);
  // The request hangs for good, so finishSending must give up by itself.
  EXPECT_LT(loop.now(), 1s);
}

}  // namespace
}  // namespace velmora::services
