/*
 * Feeds configurations to the remote data reader and checks what they change: settings, the list
 * of promotions, the downloaded pictures and the pop-ups. The fixture answers each address below
 * the host with a picture, and load() puts the configuration itself at apple/data.txt and runs the
 * loop for a second. The number of games played matters too, since it decides whether a new
 * promotion may pop up, so many tests set it before loading.
 */
#include "installation.h"
#include "ui/message_box.h"

namespace velmora::services {
namespace {

constexpr const char* kHost = "https://maker.example/data/";
constexpr const char* kPromotion =
    R"({"promos": [{"id": 7, "im": "a.png", "ios": 1, "android": "com.other"}]})";

struct RemoteConfigTest : FakeWebTest {
  RemoteConfigTest() {
    consts.remoteBasePath = kHost;
    // Covers whatever picture a configuration names; load() then answers the longer address of the
    // configuration itself.
    http.answer(kHost, 200, somePicture());
  }

  void load(const std::string& config, int status = 200) {
    http.answer(std::string(kHost) + "apple/data.txt", status, config);
    int calls = 0;
    // Cleared so that a pop-up from an earlier load does not count for this one.
    state.promoShownToUser = false;
    services.appsRemoteDataReader.Load([&] { ++calls; });
    loop.advance(1s);
    // The callback has to come exactly once, whether the configuration was usable or not.
    EXPECT_EQ(calls, 1);
  }

  void playUntil(int count) {
    while (core.user.playCount() < count) core.user.countPlay();
  }

  app::AppState& state = core.state;
};

TEST_F(RemoteConfigTest, EveryKeyReachesItsTarget) {
  load(
      R"({"revnotimer": false, "promonotimer": false, "nointonpay": false, "falquinenabled": true, "pubid": 12,
      "puburl": "https://ads.example", "gameserverurl": "game.example", "gameserverkey": "K",
      "disableremotegame": true, "showremotegame": true, "rulesurl": "https://rules.example/",
      "userdbcloudaddress": "http://127.0.0.1:9/", "userdbapplicationid": "A", "userdbrestapikey": "R",
      "showpromoafterplaynum": 0, "askreviewafterplaynum": 3, "extacttimediff": 9, "fixedpromoid": 4,
      "hidepromobutton": false, "wall": false, "merchtitle": "Shop"})");
  EXPECT_FALSE(state.openReviewWithoutTimer || state.openPromoWithoutTimer || state.ignoreInterstitialOnPay);
  EXPECT_TRUE(state.falquinEnable && state.disableRemoteGame && state.showRemoteGame);
  EXPECT_EQ(state.publisherID, 12);
  EXPECT_EQ(state.publisherURL, "https://ads.example");
  EXPECT_THAT(
      (std::array{consts.gameServerURL, consts.gameServerRemoteKey, consts.ruleURL,
                  consts.userDB_cloudAddress, consts.userDB_applicationId, consts.userDB_restApiKey}),
      testing::ElementsAre("game.example", "K", "https://rules.example/", "http://127.0.0.1:9/", "A", "R"));
  EXPECT_THAT((std::array{consts.showPromoAfterPlayNum, consts.askReviewAfterPlayNum, consts.externalTimeDiff,
                          state.fixedPromoId}),
              testing::ElementsAre(0, 3, 9, 4));
  // These three are kept as text: false stays "false" for the button but becomes empty for the
  // wall, and a string keeps its JSON quotes.
  EXPECT_THAT((std::array{state.hidePromoButton, state.wall, state.merchTitle}),
              testing::ElementsAre("false", "", "\"Shop\""));

  load(R"({"falquinenabled": false, "showremotegame": false, "gameserverurl": "", "revnotimer": true})");
  // A later false does not switch the first two off again, whereas revnotimer follows each new
  // value and an empty server address replaces the old one.
  EXPECT_TRUE(state.falquinEnable && state.showRemoteGame && state.openReviewWithoutTimer);
  EXPECT_EQ(consts.gameServerURL, "");
}

TEST_F(RemoteConfigTest, ABadValueIsSkippedAndABadReplyAppliesNothing) {
  // Each value here but the last has a wrong type, range or kind of address. Plain http is refused
  // for a remote host, though the test above had it accepted for 127.0.0.1. The good value at the
  // end must still be applied.
  load(R"({"revnotimer": "no", "extacttimediff": "9", "askreviewafterplaynum": 1e99, "gameserverurl": 5,
      "falquinenabled": "false", "userdbcloudaddress": "http://db.example/", "rulesurl": "file:///etc/passwd",
      "puburl": "ftp://ads.example", "promos": [3, null, {"id": 1}], "merch": 4, "showremotegame": true})");
  EXPECT_TRUE(state.openReviewWithoutTimer && state.showRemoteGame);
  EXPECT_FALSE(state.falquinEnable || state.publisherURL);
  EXPECT_EQ(consts.gameServerURL + consts.userDB_cloudAddress + consts.ruleURL, "");

  // A wrong status, an array in place of an object and a missing closing brace: in all three the 9
  // must be ignored.
  load(R"({"extacttimediff": 9})", 404);
  load(R"([{"extacttimediff": 9}])");
  load(R"({"extacttimediff": 9)");
  EXPECT_EQ(consts.externalTimeDiff, 100);
  EXPECT_EQ(consts.askReviewAfterPlayNum, 20);
}

TEST_F(RemoteConfigTest, ANewPromotionWaitsForItsPlayButAKnownOneAlwaysPopsUp) {
  // Twelve plays are not a count at which a new promotion pops up, so the first load merely
  // fetches and keeps it.
  playUntil(12);
  load(kPromotion);
  EXPECT_TRUE(state.promos.contains("7"));
  EXPECT_FALSE(driver.sees("promotion"));

  load(kPromotion);
  // Two configurations and one picture: the second load finds the picture in the folder. As the
  // promotion is known by now, it pops up in spite of the count.
  EXPECT_EQ(http.requests.size(), 3U);
  EXPECT_TRUE(state.promoShownToUser && state.promoShown.contains("7"));
  driver.tap("promotion/erase");
  loop.advance(1s);
  EXPECT_FALSE(driver.sees("promotion"));

  // Without its picture the promotion has to be downloaded again.
  std::filesystem::remove(folder.path() / "a.png");
  playUntil(15);
  load(kPromotion);
  EXPECT_TRUE(hasFile("a.png"));
  EXPECT_TRUE(driver.sees("promotion"));
}

TEST_F(RemoteConfigTest, ThousandsOfPromotionsCostNoMoreThanTheFirstFew) {
  const auto listing = [](int first, int count) {
    Json promos = Json::array();
    for (int id = first; id < first + count; ++id)
      promos.push_back({{"id", id}, {"im", "p" + std::to_string(id) + ".png"}, {"android", "com.other"}});
    return dumpJson({{"promos", promos}});
  };
  const auto downloads = [this] {
    return std::ranges::count_if(http.requests,
                                 [](const auto& request) { return request.url.ends_with(".png"); });
  };
  core.db.loadGame();
  playUntil(10);
  load(listing(1, 2100));
  // Of 2100 entries the first eight are taken, and the rest cost no request.
  EXPECT_EQ(downloads(), 8);
  EXPECT_EQ(state.promos.size(), 8U);
  EXPECT_TRUE(state.promos.contains("1") && state.promos.contains("8"));
  // One tap is enough here, since a load pops up a single new promotion.
  driver.tap("promotion/erase");
  loop.advance(1s);

  load(listing(1, 2100));
  EXPECT_EQ(downloads(), 8) << "the kept ones are not fetched again";
  // All eight are known now and pop up together, one above the other, so it takes eight taps to
  // clear them.
  EXPECT_EQ(driver.findAll("promotion").size(), 8U);
  for (int tap = 0; tap < 8; ++tap) {
    driver.tap("promotion/erase");
    loop.advance(1s);
  }
  EXPECT_FALSE(driver.sees("promotion"));

  // None of the earlier ids is listed any more, so they go from the list, from the record of those
  // shown and, after saving, from the file.
  load(listing(5000, 3));
  EXPECT_EQ(state.promos.size(), 3U) << "those no longer listed are forgotten";
  EXPECT_FALSE(state.promoShown.contains("1"));
  core.db.saveGame();
  EXPECT_EQ(loadFile("nevixDB", folder.path())["promos"].size(), 3U);
}

TEST_F(RemoteConfigTest, MerchandisePopsUpOnlyWhenSwitchedOnAndTheAppNeverPromotesItself) {
  // At five plays a new promotion could pop up, so the count is not what holds these two back.
  playUntil(5);
  load(R"({"merch": [{"id": 1, "im": "m.png"}], "promos": [{"id": 2, "im": "me.png", "android": ")" +
       consts.getGameId() + "\"}]}");
  EXPECT_TRUE(hasFile("m.png"));
  // An entry with the game's own id is dropped before its picture is fetched, while merchandise is
  // fetched even when it may not pop up.
  EXPECT_FALSE(hasFile("me.png") || driver.sees("promotion"));

  load(R"({"merch": [{"id": 1, "im": "m.png"}], "showmerchpromoonload": true})");
  EXPECT_TRUE(driver.sees("promotion"));
}

TEST_F(RemoteConfigTest, TheCapCountsWhatMayPopUpAndAConfigurationWithoutPromotionsForgetsNone) {
  const auto listing = [](const char* prefix, int count) {
    Json list = Json::array();
    for (int n = 1; n <= count; ++n) {
      const std::string id = prefix + std::to_string(n);
      list.push_back({{"id", id}, {"im", id + ".png"}, {"android", "com.other"}});
    }
    return list;
  };
  core.db.loadGame();
  playUntil(12);
  load(dumpJson({{"merch", listing("m", 8)}, {"promos", listing("p", 3)}}));
  // Eight pieces of merchandise and three promotions make 11, above the limit of eight, because
  // merchandise counts towards it only when it may pop up.
  EXPECT_EQ(state.promos.size(), 11U) << "merchandise that may not pop up took the room of the promotions";

  const auto kept = [&] {
    std::vector<std::string> ids;
    for (const auto& entry : state.promos) ids.push_back(entry.first);
    return ids;
  };
  state.promoShown = {"m1", "m2", "p1", "p3"};
  // A list that is present replaces its own kind, so m2 to m8 go. The promotions stay, as this
  // configuration does not mention them.
  load(R"({"revnotimer": true, "merch": [{"id": "m1", "im": "m1.png"}]})");
  EXPECT_THAT(kept(), testing::ElementsAre("m1", "p1", "p2", "p3")) << "no list of promotions came";
  EXPECT_TRUE(state.promoShown.contains("m1") && !state.promoShown.contains("m2") &&
              state.promoShown.contains("p3"));

  // Now the other way round: p3 is no longer listed and goes, together with its mark as shown, and
  // m1 stays.
  load(dumpJson({{"promos", listing("p", 2)}}));
  EXPECT_THAT(kept(), testing::ElementsAre("m1", "p1", "p2")) << "no list of merchandise came";
  EXPECT_TRUE(state.promoShown.contains("m1") && !state.promoShown.contains("p3"));

  load(dumpJson({{"merch", listing("m", 6)}, {"promos", listing("p", 3)}, {"showmerchpromoonload", true}}));
  // With the switch on, the six pieces of merchandise count, which leaves room for two promotions:
  // p1 and p2 stay and p3 is left out.
  EXPECT_EQ(state.promos.size(), 8U);
  EXPECT_TRUE(state.promos.contains("p2") && !state.promos.contains("p3"));
}

TEST_F(RemoteConfigTest, EachPromotionOpensAboveTheEarlierOnesAndBeneathADialog) {
  const std::string twoApps =
      R"({"promos": [{"id": 1, "im": "a.png", "android": "com.first"},
                     {"id": 2, "im": "b.png", "android": "com.second"}]})";
  playUntil(12);
  // At 12 plays this load only stores the two, so that they are known and both pop up in the next
  // load.
  load(twoApps);
  ASSERT_EQ(state.promos.size(), 2U);
  ui::messageBox(core, {.title = "Saved data damaged"});
  load(twoApps);
  std::vector<std::string> stacked;
  for (const platform::Node& node : stage.dialogLayer().children()) stacked.push_back(node.name());
  // Children are listed from the bottom up, so the dialog opened earlier still covers both
  // promotions.
  EXPECT_THAT(stacked, testing::ElementsAre("promotion", "promotion", "messageBox"));

  driver.tap("messageBox/OKButtonText");
  // Both promotions have such a button, and the tap must reach the upper one, which is the second
  // in the list.
  driver.tap("promoGo");
  loop.advance(1s);
  EXPECT_THAT(launcher.urls, testing::ElementsAre(testing::HasSubstr("id=com.second")));
}

TEST_F(RemoteConfigTest, APromotionCanStillBeClosedAfterTheWindowChangesShape) {
  // The promotion opens in an upright window and is then turned to a wide one. Its closing button
  // must stay below the safe edge and on the picture, or it could not be reached.
  stage.resize({720, 1280});
  playUntil(5);
  load(kPromotion);
  stage.resize({1280, 720});
  const Rect button = driver.find("promotion/erase").screenBounds();
  EXPECT_GT(button.top, stage.metrics().safe.top);
  EXPECT_TRUE(driver.find("promotion/picture").screenBounds().contains(button.centre()));
}

TEST_F(RemoteConfigTest, AGuardedPromotionOpensTheStoreOnceAfterALongPress) {
  consts.analyticsURL = "https://stats.example/";
  services.analytics.init();
  // With this off a short tap on the button does nothing, even after three seconds; holding it for
  // 1.75 seconds opens the store.
  state.openPromoWithoutTimer = false;
  playUntil(10);
  load(kPromotion);

  driver.tap("promoGo");
  loop.advance(3s);
  EXPECT_TRUE(launcher.urls.empty());

  driver.hold("promoGo", 1750ms);
  // Tapped right after the hold, to show that closing at that moment neither opens the store again
  // nor loses the event.
  driver.tap("promotion/erase");
  loop.advance(1s);
  EXPECT_THAT(launcher.urls, testing::ElementsAre(testing::HasSubstr("id=com.other")));
  EXPECT_EQ(bodyOf(http.requests.size() - 1)["event"], "Promo Accept");
  EXPECT_FALSE(driver.sees("promotion"));
}

TEST_F(RemoteConfigTest, APictureCanNeitherLeaveTheFolderNorReplaceAFileOfTheApp) {
  for (const char* name : {"../a.png", "/tmp/a.png", "sub/a.png", ".png", "nevixDB.json", "gameEnd.jpg",
                           "FQ_button.PNG", "Icon-xxhdpi.png", "im1767268800.jpg"}) {
    http.requests.clear();
    load(dumpJson({{"promos", {{{"id", 1}, {"im", name}}}}}));
    // The single request is the configuration, so these names are refused before anything is
    // downloaded.
    EXPECT_EQ(http.requests.size(), 1U) << name;
  }
  // A near miss that has to be accepted: "im" with one digit is fine, while the ten digits in the
  // list above are not.
  load(R"({"promos": [{"id": 1, "im": "im1.jpg"}]})");
  EXPECT_TRUE(hasFile("im1.jpg"));
}

TEST_F(RemoteConfigTest, ADownloadCountsOnlyAsAWholePictureWithStatus200) {
  const std::string picture = somePicture();
  // A good picture under the wrong status, a page under the right one and a picture cut in half:
  // each is asked for, and none may leave a file or an entry behind.
  for (const auto& [status, body] : {std::pair{404, picture},
                                     {200, "<html>Sign in</html>"},
                                     {200, picture.substr(0, picture.size() / 2)}}) {
    http.answer(std::string(kHost) + "a.png", status, body);
    load(kPromotion);
    EXPECT_THAT(http.requests.back().url, testing::EndsWith("a.png"));
    EXPECT_TRUE(state.promos.empty());
    EXPECT_FALSE(hasFile("a.png"));
  }
}

}  // namespace
}  // namespace velmora::services
