/*
 * Checks what follows from the device and the settings in `consts`: frame rate, tablet size, store
 * addresses, refused settings and fitted font sizes. Where the core needs particular values, a
 * test fills `consts` before it calls launch(). Addresses the core opens are collected in
 * `launcher.urls`, which the tests read after advancing the loop.
 */
#include "app/theme.h"
#include "core_fixture.h"
#include "platform/display/backstage.h"

namespace velmora::app {
namespace {

using OnDevice = CoreFixture;

TEST_F(OnDevice, OnlyTheOldestPhonesRunAtThirtyFrames) {
  consts.device.platformName = "iPhone OS";
  // A bare "iPhone" without a model number gets 60, so a model that cannot be told is not slowed
  // down.
  for (const auto& [model, rate] : {std::pair{"iPhone1,2", 30},
                                    {"iPhone2,1", 60},
                                    {"iPhone10,3", 30},
                                    {"iPod2,1", 30},
                                    {"iPod3,1", 60},
                                    {"iPhone", 60},
                                    {"iPad1,1", 60}}) {
    consts.device.modelSpecific = model;
    EXPECT_EQ(consts.gameFPS(), rate) << model;
  }
}

// The longer side in inches decides: 600 / 100 is exactly 6.0 and fails, 610 / 100 is 6.1 and
// passes. The diagonal of the first screen is already about 7.2 inches, so it cannot be the
// measure.
TEST_F(OnDevice, AnAndroidTabletIsLongerThanSixInches) {
  consts.device = {.platformName = "Android", .pixelWidth = 600, .pixelHeight = 400, .dotsPerInch = 100};
  EXPECT_FALSE(consts.isTablet());
  consts.device.pixelWidth = 610;
  EXPECT_TRUE(consts.isTablet());
}

TEST_F(OnDevice, EachStoreHasItsOwnRatingPage) {
  overlaySettings(consts, Json::parse(R"({"appleStoreHost": "a.example", "appleStoreNumber": "42",
      "appleAffiliateToken": "x", "appleProviderToken": "y", "googlePlayHost": "g.example",
      "amazonStoreHost": "z.example", "bundleID": "com.nevix"})"));
  // The referrer is a single query value, so its own "=" and "&" are written %3D and %26.
  // Unencoded, the utm parts would be read as parameters of the store page itself.
  const std::pair<platform::Device, const char*> cases[] = {
      {{.platformName = "iPhone OS"}, "https://a.example/app/apple-store/id42?at=x&pt=y&ct=AppRateUs&mt=8"},
      {{.platformName = "Android", .targetAppStore = "amazon"},
       "http://z.example/gp/mas/dl/android?p=com.nevix"},
      {{.platformName = "Android", .targetAppStore = "google"},
       "https://g.example/store/apps/details?id=com.nevixp&referrer="
       "utm_source%3Dapp%26utm_campaign%3DAppMoreGames%26utm_content%3Dnevix"}};
  for (const auto& [device, address] : cases) {
    consts.device = device;
    // The list is compared as a whole below, so the address of the previous case has to go first.
    launcher.urls.clear();
    launch().links.openRateUsURL();
    loop.advance(1ms);
    EXPECT_EQ(launcher.urls, std::vector<std::string>{address});
    EXPECT_TRUE(core->state.externalActionActive);
  }
}

// Settings pile up in `consts`, so the case with Google alone has to run first. With all three
// stores set, the desktop still links to Google, while the iPhone and the Amazon device link to
// their own stores.
TEST_F(OnDevice, APostLinksToTheStoreOfTheStorePages) {
  const platform::Device desktop{.platformName = "Linux"};
  const char* const googleOnly = R"({"googlePlayHost": "g.example", "bundleID": "com.nevix"})";
  const char* const everyStore = R"({"googlePlayHost": "g.example", "bundleID": "com.nevix",
      "appleStoreHost": "a.example", "appleStoreNumber": "42", "amazonStoreHost": "z.example"})";
  // Each case adds its settings to those before.
  const std::tuple<platform::Device, const char*, const char*> cases[] = {
      {desktop, googleOnly, "https://g.example/store/apps/details?id=com.nevix"},
      {desktop, everyStore, "https://g.example/store/apps/details?id=com.nevix"},
      {{.platformName = "iPhone OS"}, everyStore, "https://a.example/app/id42?mt=8"},
      {{.platformName = "Android", .targetAppStore = "amazon"},
       everyStore,
       "http://z.example/gp/mas/dl/android?p=com.nevix"}};
  for (const auto& [device, settings, address] : cases) {
    consts.device = device;
    overlaySettings(consts, Json::parse(settings));
    EXPECT_EQ(launch().links.FBGameURL(), address) << device.platformName;
  }
}

TEST_F(OnDevice, WithoutAStoreThePlayerNeverLeaves) {
  launch().links.openRateUsURL();
  // Gives a delayed opening time to happen; without this the empty list would prove little.
  loop.advance(1ms);
  EXPECT_TRUE(launcher.urls.empty());
  EXPECT_FALSE(core->state.externalActionActive);
}

TEST_F(OnDevice, BadSettingsAreRefusedWithoutQuotingThem) {
  // The port text tests the refusal alone, as it has no "secret" in it. The others carry the word
  // in a name or a value, and the message may repeat neither.
  for (const char* text :
       {R"(["secret"])", R"({"noSuchSetting": "secret"})", R"({"consumerKey": ["secret"]})",
        R"({"remoteBasePath": "http://secret.example/"})", R"({"gameServerRemotePort": 0})",
        R"({"moreGames": {"../secret": {}}})"}) {
    try {
      overlaySettings(consts, Json::parse(text));
      ADD_FAILURE() << text;
    } catch (const SettingsError& error) {
      EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
    }
  }
}

TEST_F(OnDevice, TextIsFittedByItsEstimatedWidthOrHeight) {
  const TextFitter& fitter = launch().fitter;
  const std::string text(40, 'a');
  // Text that already fits keeps its size, and so does an empty text, even with no room at all.
  EXPECT_EQ(fitter.adjustFontSizeByHeight(40, text, 5000, 10, false), 40);
  EXPECT_EQ(fitter.adjustFontSizeByHeight(40, "", 0, 10, true), 40);
  // The fitted size is proportional to the room: 360 in place of 720 halves it.
  EXPECT_DOUBLE_EQ(fitter.adjustFontSizeByHeight(40, text, 720, 10, true),
                   2 * fitter.adjustFontSizeByHeight(40, text, 360, 10, true));
  // Never so small that its digits are less than 10 units tall, where the text wraps or is cut instead.
  const platform::TextStyle floor{.font = theme::headerFontName,
                                  .size = fitter.adjustFontSizeByHeight(40, text, 100, 10, true)};
  EXPECT_NEAR(
      stage.backstage().typesetter.inkOf(*stage.backstage().typesetter.measure("0", floor)).digitHeight, 10,
      0.01);
  // With false as the last argument the height is the aim: the result makes a line about 30 units
  // tall.
  const double size = fitter.adjustFontSizeByHeight(40, text, 100, 30, false);
  EXPECT_NEAR(stage.measureText("a", {.size = size}).height, 30, 2);
}

}  // namespace
}  // namespace velmora::app
