/*
 * Runs the advertising service against a fake web: it registers the installation, fetches a
 * promotion, keeps its picture in the folder and shows it as an interstitial. The tests set the
 * next reply with promote() or http.answer, call start() and then look at the requests, the stored
 * record and the stage. They move a virtual clock by days to make a new fetch due.
 */
#include "base/crypto.h"
#include "installation.h"

namespace velmora::services {
namespace {

constexpr const char* kInstall = "https://ads.example/install";
constexpr const char* kImpression = "https://ads.example/impression";
constexpr Millis kDay = 24h;

struct FalquinTest : FakeWebTest {
  FalquinTest() {
    http.answer(kInstall, 200, "");
    promote("https://store.example/other");
  }

  // The default image is a real picture in base64, so a test gets a usable promotion unless it
  // passes something else.
  void promote(const std::string& storeURL, const std::string& image = base64Encode(somePicture())) {
    http.answer(kImpression, 200,
                dumpJson({{"promoImage", "data:image/jpeg;base64," + image},
                          {"storeURL", storeURL},
                          {"appBundleId", "com.other"}}));
  }

  void start(bool show = true) {
    // Old requests and dialogs are dropped, so indexes count from this start and an interstitial
    // seen afterwards was opened by it.
    http.requests.clear();
    stage.dialogLayer().clear();
    services.falquin.init(options, show);
    loop.advance(200ms);
  }

  Json stored() const { return loadFile("falquin", folder.path()); }

  Falquin::Options options{.userId = 12, .appBundleId = "com.zembra.nevix", .URL = "https://ads.example"};
};

TEST_F(FalquinTest, ItIsIdleWithoutAPublisherAndFetchesNothingUntilRegistered) {
  options.userId = 0;
  start();
  EXPECT_TRUE(http.requests.empty() && std::filesystem::is_empty(folder.path()));

  options.userId = 12;
  http.answer(kInstall, 500, "");
  start();
  // The failed registration is the one request; no promotion is asked for after it.
  EXPECT_EQ(http.requests.size(), 1U);
  EXPECT_FALSE(driver.sees("interstitial"));

  http.answer(kInstall, 200, "");
  start(false);
  EXPECT_EQ(bodyOf(0)["event"], "install");
  EXPECT_EQ(bodyOf(0)["deviceUA"], platform::kUserAgent);
  EXPECT_EQ(http.requests.at(1).url, kImpression);
  EXPECT_EQ(bodyOf(1)["netId"], 12);
  EXPECT_FALSE(bodyOf(1).contains("event") || driver.sees("interstitial"));
}

TEST_F(FalquinTest, EachDayOfTheMonthReplacesThePictureOnce) {
  start();
  const std::string first = stored()["imName"];
  // After 31 days the day of the month has the same number again, so the cached picture is shown
  // without a request. One more day changes the number.
  loop.advance(31 * kDay);
  start();
  EXPECT_TRUE(http.requests.empty());
  EXPECT_TRUE(driver.sees("interstitial"));

  loop.advance(kDay);
  start();
  // One request is enough, because the registration is remembered and not repeated.
  EXPECT_EQ(http.requests.size(), 1U);
  EXPECT_TRUE(hasFile(stored()["imName"]));
  EXPECT_FALSE(hasFile(first));
}

TEST_F(FalquinTest, TwoFetchesInOneSecondKeepThePicture) {
  // start() follows at once, so both fetches fall into the same second. Clearing away the older
  // picture must not take the new one with it.
  services.falquin.init(options, false);
  start();
  ASSERT_EQ(http.requests.back().url, kImpression);
  EXPECT_TRUE(hasFile(stored()["imName"]));
}

TEST_F(FalquinTest, AFailedFetchChangesNothingAndShowsTheCachedPromotion) {
  start();
  const Json before = stored();
  // Makes a fetch due. Since a failure leaves the record as it was, the fetch is still due in each
  // later round.
  loop.advance(kDay);
  const std::vector<Callback> failures{[&] { promote("https://evil.example", "%%% not base64"); },
                                       [&] { promote("https://evil.example", base64Encode("no picture")); },
                                       [&] { http.answer(kImpression, 200, "[]"); },
                                       [&] { http.refuse(kImpression); }};
  for (const Callback& fail : failures) {
    fail();
    start();
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(driver.sees("interstitial"));
  }
}

TEST_F(FalquinTest, AStoredNameCannotMakeItDeleteAnotherFile) {
  writeFile(folder.path() / "nevixDB.json", "{}");
  for (const std::string& name : {std::string("nevixDB.json"), (folder.path() / "nevixDB.json").string()}) {
    // Plants the name of a foreign file, once relative and once absolute, as the old picture that
    // the next fetch would clear away.
    saveToFile({{"reg", true}, {"imName", name}}, "falquin", folder.path());
    start();
    EXPECT_TRUE(hasFile("nevixDB.json")) << name;
  }
}

TEST_F(FalquinTest, OnlyAWebOrStoreAddressIsOpened) {
  for (const char* address : {"file:///etc/passwd", "--help", "market://details?id=com.other"}) {
    promote(address);
    start();
    driver.tap("promoCTA");
    // A day later the next start fetches the new address instead of showing the cached one.
    loop.advance(kDay);
  }
  EXPECT_THAT(launcher.urls, testing::ElementsAre("market://details?id=com.other"));
}

TEST_F(FalquinTest, TheParentGateLetsOnlyALongPressThrough) {
  options.parentGate = true;
  services.falquin.SetUILanguage("de");
  // There are no texts for "xx", so the German ones stay in use, as the button's label below
  // shows.
  services.falquin.SetUILanguage("xx");
  start();
  const Point button = driver.centreOf("Ausprobieren!");

  driver.press(button);
  // Held for 50 frames the button shows the gate; letting go that early removes it and opens
  // nothing.
  loop.advance(50 * stage.framePeriod());
  EXPECT_TRUE(driver.sees("3 Sekunden gedrückt halten"));
  driver.release(button);
  EXPECT_FALSE(driver.sees("parentGate"));
  loop.advance(5s);
  EXPECT_TRUE(launcher.urls.empty());

  driver.hold(button, 5s);
  EXPECT_THAT(launcher.urls, testing::ElementsAre("https://store.example/other"));
  EXPECT_EQ(http.requests.back().url, kInstall);
  // Requests 0 and 1 are the registration and the fetch made by start(), so the click is number 2.
  EXPECT_EQ(bodyOf(2)["event"], "click");
  EXPECT_EQ(bodyOf(2)["targetAppBundleId"], "com.other");
  EXPECT_EQ(bodyOf(2)["source"], "interstitial");
  EXPECT_FALSE(driver.sees("interstitial"));
}

}  // namespace
}  // namespace velmora::services
