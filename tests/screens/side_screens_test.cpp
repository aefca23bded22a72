/*
 * Walks the screens around the game (profile, settings, feedback, rules, credits, leaderboard,
 * more games) by tapping named nodes on a simulated device. The results are read from the scene
 * shown, the app state, the recorded requests and the launcher's list of opened addresses and
 * mails. The SideScreens fixture gives its tests a fresh world with one device waiting at the
 * menu, and they move time on with driver.advance, because scene changes, overlays and replies
 * need time to take effect. The two Profile tests at the end do without the fixture and start one
 * device per language or window.
 */
#include <gmock/gmock.h>

#include "app/scene_names.h"
#include "base/json.h"
#include "harness/routes.h"
#include "harness/world.h"
#include "platform/native/activity_indicator.h"
#include "platform/web/web_view.h"

namespace velmora::screens {
namespace {

using app::ReviewResponse;
using platform::kCanvasCentre;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kUsers = "https://users.example/parse/users";
constexpr const char* kAnalytics = "https://events.example";

class SideScreens : public testing::Test {
 protected:
  // The addresses here must agree with kUsers and kAnalytics: the user address plus "users" is
  // what the leaderboard asks. The ids under moreGames end in 101 and 102, so a test can tell from
  // an opened address which game was chosen.
  static harness::DeviceOptions options() {
    return {.settings = R"({"userDB_cloudAddress": "https://users.example/parse/",
                            "analyticsURL": "https://events.example",
                            "flurryIds": {"android": "k", "iphone": "k", "ipad": "k"},
                            "appleStoreHost": "store.example", "googlePlayHost": "store.example",
                            "appleStoreNumber": "7", "supportMail": "help@example.org",
                            "moreGames": {"lanterns": {"ios": 101, "android": "com.zembra.n101"},
                                          "looms": {"ios": 102, "android": "com.zembra.n102"}}})"};
  }

  // The 404 covers the whole user host, so requests a test does not care about get a quick,
  // definite answer; a test that needs more answers the longer kUsers address itself. Waiting for
  // the menu's button and one more second puts the start-up behind before the first tap.
  SideScreens() {
    device.http.answer("https://users.example", 404, R"({"code": 101, "error": "Unknown user"})");
    device.http.answer(kAnalytics, 200, "{}");
    driver.waitFor("singlePlayer");
    driver.advance(1s);
  }

  /// Taps the buttons in turn, and lets each scene change happen.
  void tap(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) {
      device.tapWhenReady(button);
      driver.advance(20ms);
    }
  }

  void openOverlay(const char* name) {
    // Shows the page on top of the current scene instead of going to it, so device.scene() stays
    // what it was.
    core.navigator.showOverlay(name);
    driver.advance(500ms);
  }

  std::vector<platform::HttpRequest> requestsTo(const char* prefix) const {
    // Filters a copy, so the device's own record stays complete for later checks.
    auto requests = device.http.requests;
    std::erase_if(requests, [&](const auto& request) { return !request.url.starts_with(prefix); });
    return requests;
  }

  // Members are built in this order: the device needs the world, and the driver and core
  // references need the device. The references are bound once, before the constructor's body runs.
  harness::World world;
  harness::Device& device = world.addDevice(options());
  driver::Driver& driver = device.driver;
  app::Core& core = device.core();
};

TEST_F(SideScreens, EveryPageIsLeftByItsButtonAndByTheBackKey) {
  // Each pair is a button on the profile and the scene it must open.
  const std::pair<const char*, const char*> pages[] = {{"hint", scenes::RulesScreenName},
                                                       {"rateus", scenes::FeedbackScreenName},
                                                       {"settings", scenes::gameSettingsName},
                                                       {"about", scenes::aboutName}};
  for (const auto& [button, scene] : pages) {
    SCOPED_TRACE(scene);
    tap({"settings", button});
    EXPECT_EQ(device.scene(), scene);
    // The page's own button leads back to the profile, so the next tap needs no "settings". The
    // back key goes from the page straight to the menu, which is also where the next round has to
    // start.
    tap({"back"});
    EXPECT_EQ(device.scene(), scenes::parentsScreenName);
    tap({button});
    driver.back();
    EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  }
  // From the profile too the back key means the menu, and it must not be taken for a wish to leave
  // the app.
  tap({"settings"});
  driver.back();
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_FALSE(device.stage.exitRequested());
}

TEST_F(SideScreens, FirstWayOutOfTheProfileCounts) {
  tap({"settings"});
  // No time passes between these two taps, so the second arrives while the first scene change is
  // still pending and must not redirect it.
  driver.tap("home");
  driver.tap("about");
  driver.advance(1s);
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
}

TEST_F(SideScreens, SettingsCountAtOnceAndAreSavedHoweverTheScreenIsLeft) {
  // Starts with one hint marked as given, so that the empty set checked below proves the taps
  // cleared it.
  core.state.helpMade = {"bid"};
  // The first "settings" opens the profile, the second the settings page on it.
  tap({"settings", "settings", "showHelp", "showBuildingHelp", "animateShip", "segment4"});
  // The second argument is where the handle is dropped. At x = 0 the music slider ends at 0; the
  // sfx handle dropped where its number stands ends at 50, the value read after the restart.
  driver.drag(driver.centreOf("music/handle"), {0, 300});
  driver.drag(driver.centreOf("sfx/handle"), driver.find("sfx/number").toScreen());
  EXPECT_EQ(driver.textOf("music/number"), "0");
  EXPECT_EQ(device.audio.volume(1), 0);
  EXPECT_TRUE(core.state.helpMade.empty());

  // Nothing confirms the changes before leaving, so what the restarted app shows must have been
  // saved on the way out or earlier.
  driver.back();
  device.restart();
  tap({"settings", "settings"});
  // Taken from the device again, because the fixture's core reference was bound before the
  // restart.
  const app::AppState& state = device.core().state;
  EXPECT_EQ(driver.textOf("sfx/number"), "50");
  EXPECT_EQ(state.MusicVolume, 0);
  EXPECT_TRUE(state.showHelp && state.showBuildingHelp && !state.animateShipMovement);
  EXPECT_EQ(state.showGameMsg, 4);
}

TEST_F(SideScreens, OverlaysShieldTheSceneBelowAndCloseOntoIt) {
  // The place is remembered while the button is still uncovered, and tapped later as a bare point,
  // so whatever lies on top there receives the tap.
  const Point buttonBelow = driver.centreOf("singlePlayer");
  for (const char* overlay : {scenes::gameSettingsName, scenes::FeedbackScreenName}) {
    openOverlay(overlay);
    driver.tap(buttonBelow);
    tap({"erase"});
    // Gives the overlay time to close. A tap that had slipped through to the button would have
    // changed the scene by now, which the last check would show.
    driver.advance(500ms);
    EXPECT_FALSE(driver.sees(overlay));
    EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  }
}

TEST_F(SideScreens, BackKeyClosesOnlyTheOverlayOverAGame) {
  harness::createGame(device, {});
  tap({"settings", "showHelp"});
  driver.back();
  // The file is read before any time passes, so the setting has to be written when the key is
  // pressed and not when the overlay has finished closing.
  EXPECT_EQ(member(loadFile(app::Consts::dbName, device.documents()), "showHelp"), true);
  driver.advance(600ms);
  EXPECT_FALSE(driver.sees(scenes::gameSettingsName));

  openOverlay(scenes::FeedbackScreenName);
  driver.back();
  driver.advance(600ms);
  // Looks for a message box as well, since the back key must be used up by the overlay and not
  // also ask the game below a question.
  EXPECT_FALSE(driver.sees(scenes::FeedbackScreenName) || driver.sees("messageBox"));
  EXPECT_NE(core.navigator.currentGame(), nullptr);
}

TEST_F(SideScreens, PleasedPlayerIsLedToTheStoreOnce) {
  // The last star tapped decides: with four the page offers the rate button and no mail, while the
  // next test gets the mail button with three.
  tap({"settings", "rateus", "star3", "star4"});
  EXPECT_FALSE(driver.sees("mail"));
  // Two taps with no time between them must open the store a single time.
  driver.tap("feedbackPageRateButton");
  driver.tap("feedbackPageRateButton");
  driver.advance(1s);
  EXPECT_EQ(device.launcher.urls.size(), 1);
  EXPECT_EQ(core.state.askReviewResponse, ReviewResponse::Agree);
  EXPECT_EQ(core.state.reviewVersion, app::Consts::buildNum);
  EXPECT_EQ(device.scene(), scenes::parentsScreenName);
}

TEST_F(SideScreens, DispleasedPlayerIsLedToSupportAndStarsAloneRecordNothing) {
  // Five stars and then back: choosing stars is no answer yet, so the response stays None until a
  // button is pressed.
  tap({"settings", "rateus", "star5", "back"});
  EXPECT_EQ(core.state.askReviewResponse, ReviewResponse::None);

  // Going down from four to three swaps the rate button for the mail button and the title, and
  // must also empty the fourth star again.
  tap({"rateus", "star4", "star3"});
  EXPECT_FALSE(driver.sees("feedbackPageRateButton"));
  EXPECT_EQ(driver.textOf("title"), core.i10l.text("feedbackPageNoTitle"));
  // A full and an empty star differ in the atlas frame they show, so the frame tells which one is
  // drawn.
  const auto frameOf = [&](const char* star) { return asImage(driver.find(star)).frame(); };
  EXPECT_EQ(frameOf("star3"), core.assets.getAssetById("starFull").atlasFrame);
  EXPECT_EQ(frameOf("star4"), core.assets.getAssetById("starEmpty").atlasFrame);
  tap({"mail"});
  EXPECT_EQ(device.launcher.mails.size(), 1);
  EXPECT_EQ(core.state.askReviewResponse, ReviewResponse::Delay);
}

TEST_F(SideScreens, OnlyTheUnaskedPromptCanTakeALongPress) {
  // With this flag off, the prompt opened as an overlay ignores a short tap on "mail" and accepts
  // a hold of 2.5 seconds.
  core.state.openReviewWithoutTimer = false;
  openOverlay(scenes::FeedbackScreenName);
  tap({"star1", "mail"});
  EXPECT_TRUE(device.launcher.mails.empty());
  driver.hold("mail", 2500ms);
  EXPECT_EQ(device.launcher.mails.size(), 1);

  // The flag is still off, yet a short tap is enough here, because the player opened the page from
  // the profile. The count of 2 includes the mail sent by the hold.
  tap({"settings", "rateus", "star1", "mail"});
  EXPECT_EQ(device.launcher.mails.size(), 2);
}

TEST_F(SideScreens, CreditsRollDownToTheVersion) {
  tap({"settings", "about"});
  const std::string build = "Build " + std::to_string(app::Consts::buildNum);
  // The build line must be out of sight at first, or finding it after 13 seconds would not prove
  // that the text has moved.
  EXPECT_FALSE(driver.seesText(build));
  driver.advance(13s);
  EXPECT_TRUE(driver.seesText(build));
}

TEST_F(SideScreens, RulesComeFromTheirAddressOrElseWithTheGame) {
  constexpr const char* kAddress = "https://rules.example/velmora";
  // Reads the address from the web view behind the "page" node, after a moment for the page to
  // open.
  const auto shownPage = [&] {
    driver.advance(100ms);
    return platform::WebView(driver.find("page").element()).url();
  };
  tap({"settings", "hint"});
  EXPECT_THAT(shownPage(), HasSubstr("rules/index.html"));

  // The address is changed while the app runs, so the page has to be left and opened again before
  // it can show it.
  core.consts.ruleURL = kAddress;
  device.http.answer(kAddress, 200, "<p>Bid high.</p>");
  tap({"back", "hint"});
  EXPECT_EQ(shownPage(), kAddress);

  device.http.refuse(kAddress);
  tap({"back", "hint"});
  EXPECT_TRUE(driver.waitFor("Error!"));
  // The alert is closed first, then the page's own button must still work after the failed load.
  tap({"alertButton1", "back"});
  EXPECT_EQ(device.scene(), scenes::parentsScreenName);
}

TEST_F(SideScreens, MoreGamesTellsASwipeFromATap) {
  // The pauses around the drag keep one gesture and its movement apart from the next.
  const auto swipe = [&](double dx) {
    driver.advance(600ms);
    driver.drag(kCanvasCentre, kCanvasCentre + Point{dx, 0});
    driver.advance(600ms);
  };
  core.navigator.gotoScene(scenes::MoreGamesScreenName);
  // A drag of 30 either way is too long for a tap and too short to turn the page. Only the one of
  // -200 turns it, hence a single "draw" and no store.
  swipe(30);
  swipe(-30);
  swipe(-200);
  EXPECT_EQ(device.audio.timesPlayed("draw"), 1);
  EXPECT_TRUE(device.launcher.urls.empty());

  // After the swipe looms is the current game, and it must still stand in the centre when the
  // window changes shape.
  device.stage.resize({1680, 720});
  EXPECT_NEAR(driver.find("looms").toScreen().x, kCanvasCentre.x, 0.01);
  // One unit less than the 30 above counts as a tap. Both ids of looms contain 102, so the match
  // tells the game and not which store.
  swipe(29);
  EXPECT_THAT(device.launcher.urls, ElementsAre(HasSubstr("102")));
  EXPECT_TRUE(core.state.externalActionActive);
  EXPECT_THAT(requestsTo(kAnalytics).back().body, HasSubstr("com.zembra.n102"));
}

TEST_F(SideScreens, MoreGamesLeadsBackToWhereItWasOpened) {
  tap({"settings"});
  core.navigator.gotoScene(scenes::MoreGamesScreenName);
  // The page's button returns to the scene it was opened from, here the profile, whereas the back
  // key below goes to the menu.
  tap({"back"});
  EXPECT_EQ(device.scene(), scenes::parentsScreenName);
  core.navigator.gotoScene(scenes::MoreGamesScreenName);
  driver.back();
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
}

TEST_F(SideScreens, ProfileShowsThePlayerAndOffersRegistrationUntilItIsDone) {
  core.character.UpdateFromServer({{"xp", 12345}, {"updatedAt", "2020-01-01T00:00:00.000Z"}}, /*force=*/true);
  tap({"settings"});
  EXPECT_THAT(driver.textOf("heading"), HasSubstr("Tester"));
  EXPECT_TRUE(driver.sees("XP:   12345"));
  tap({"vsign"});
  EXPECT_TRUE(driver.waitFor("submit", 1s));

  // An e-mail address marks the player as registered. The profile is left and opened anew, so that
  // it is built with that knowledge.
  core.user.SetEMail("tester@example.org");
  driver.back();
  tap({"settings"});
  EXPECT_FALSE(driver.sees("vsign"));
}

TEST_F(SideScreens, LeaderboardAsksOnceInTheChosenOrderAndReplacesItsRows) {
  device.http.answer(kUsers, 200,
                     R"({"results": [{"username": "Dido", "xp": 12345}, {"username": "Hanno"}]})");
  // Choosing the order sends nothing by itself; the request waits for "go" and then carries the
  // choice as order=-win.
  tap({"settings", "segment4"});
  EXPECT_TRUE(requestsTo(kUsers).empty());
  driver.tap("go");
  // The second tap comes while the first query is under way and must not start another.
  driver.tap("go");
  driver.advance(1s);
  ASSERT_EQ(requestsTo(kUsers).size(), 1);
  EXPECT_THAT(requestsTo(kUsers).front().url, testing::AllOf(HasSubstr("order=-win"), HasSubstr("limit=25")));
  // A smaller y is higher up, so the rows keep the order of the reply. Hanno has no xp and still
  // gets a row.
  EXPECT_LT(driver.centreOf("Dido").y, driver.centreOf("Hanno").y);
  EXPECT_TRUE(driver.sees("12,345"));

  driver.tap("go");
  driver.advance(1s);
  // Two rows and not four: the second answer takes the place of the first.
  EXPECT_EQ(driver.findAll("player").size(), 2);
}

TEST_F(SideScreens, LeaderboardCanBeAskedAgainAfterAnyAnswer) {
  // Each answer comes with the number of rows it must leave. The first has two unusable entries,
  // which still make two rows; the next three hold no list and clear the table; the last shows
  // that a good answer works after them.
  const std::pair<const char*, std::size_t> answers[] = {
      {R"({"results": [7, {"username": [], "xp": "much"}]})", 2},
      {R"({"code": 1, "error": "Down"})", 0},
      {R"({"results": {"username": "Dido"}})", 0},
      {"<html>", 0},
      {R"({"results": [{"username": "Dido"}]})", 1}};
  tap({"settings"});
  for (const auto& [answer, rows] : answers) {
    device.http.answer(kUsers, 200, answer);
    driver.tap("go");
    driver.advance(1s);
    // Some answers raise an alert, which has to go before "go" can be tapped in the next round.
    if (driver.sees("alert")) driver.tap("alertButton1");
    EXPECT_EQ(driver.findAll("player").size(), rows) << answer;
    EXPECT_FALSE(isActivityIndicatorOn(device.stage)) << answer;
  }
}

TEST_F(SideScreens, LeavingDuringAQueryLeavesNobodyWaiting) {
  device.http.hang(kUsers);
  // Without a wait only the 20 ms from tap() have passed and the indicator must not show yet;
  // after 520 ms it must. Leaving the page has to end it in either case.
  for (const Millis wait : {0ms, 500ms}) {
    tap({"settings", "go"});
    driver.advance(wait);
    EXPECT_EQ(isActivityIndicatorOn(device.stage), wait > 0ms);
    driver.back();
    driver.advance(200ms);
    EXPECT_FALSE(isActivityIndicatorOn(device.stage));
  }
  // Starts a wait that belongs to something else and lasts longer than the two minutes below. If a
  // query abandoned above ends in that time, it must not switch this indicator off.
  core.externalAction.setExternalActionWithTimeout(10min);
  driver.advance(2min);
  EXPECT_TRUE(isActivityIndicatorOn(device.stage)) << "the late answer ended somebody else's wait";
}

}  // namespace
}  // namespace velmora::screens

namespace velmora::screens {
namespace {

TEST(Profile, TheStatisticsStandOnOneLineInEveryScript) {
  harness::World world;
  for (const char* language : {"th", "hi", "ja", "ru", "en"}) {
    harness::Device& device = world.addDevice({.facts = {.language = language, .country = "ES"}});
    device.tapWhenReady("settings");
    device.driver.advance(1s);
    std::vector<double> baselines;
    for (const platform::Text& text : device.driver.texts()) {
      // A new player's four figures are all 0, so this ending finds them in any language. Adding
      // the baseline to the top edge makes scripts of different height comparable.
      if (text.text().ends_with(":   0")) baselines.push_back(text.screenBounds().top + text.baseline());
    }
    // Stops here on a wrong count, because front() below needs at least one entry.
    ASSERT_EQ(baselines.size(), 4U) << language;
    for (const double baseline : baselines) EXPECT_NEAR(baseline, baselines.front(), 0.5) << language;
    device.kill();
  }
}

}  // namespace
}  // namespace velmora::screens

namespace velmora::screens {
namespace {

TEST(Profile, TheSideButtonsLabelsReadAtOneSizeInEveryWindow) {
  harness::World world;
  for (const char* language : {"de", "ru", "en"}) {
    for (const Size window : {Size{1024, 768}, Size{1280, 720}, Size{2560, 1080}}) {
      harness::Device& device =
          world.addDevice({.facts = {.language = language, .country = "ES"}, .window = window});
      device.tapWhenReady("settings");
      device.driver.advance(1s);
      std::vector<double> sizes;
      for (const char* key : {"register", "rules", "rateus", "settingsHeading", "aboutHeading"}) {
        // Looks each label up by its translated text, so the node is found whatever the language.
        const platform::Text label = platform::asText(device.driver.find(device.core().i10l.getString(key)));
        ASSERT_TRUE(label) << language << ' ' << key;
        sizes.push_back(label.style().size);
      }
      // The smallest label may be at most 15 percent below the largest: with 20 as the largest
      // size, 17 still passes.
      EXPECT_GE(std::ranges::min(sizes), 0.85 * std::ranges::max(sizes)) << language << ' ' << window.width;
      device.kill();
    }
  }
}

}  // namespace
}  // namespace velmora::screens
