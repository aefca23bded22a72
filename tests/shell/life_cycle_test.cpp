#include <gtest/gtest.h>

#include "app/scene_names.h"
#include "base/json.h"
#include "harness/routes.h"
#include "harness/world.h"
#include "rules/codec/rules_data_json.h"

namespace velmora::shell {
namespace {

using harness::Device;

struct Life : testing::Test {
  Device& atMenu(harness::DeviceOptions options = {}) {
    Device& device = world.addDevice(std::move(options));
    world.loop.advance(3s);
    return device;
  }

  void goAway(Device& device, Millis time) {
    device.stage.setSuspended(true);
    world.loop.advance(time);
    device.stage.setSuspended(false);
    world.loop.advance(1s);
  }

  static Json saved(const Device& device) { return loadFile("nevixDB", device.documents()); }
  /// The copy of a damaged database.
  static Path setAsideIn(const Device& device) {
    for (const auto& entry : std::filesystem::directory_iterator(device.documents())) {
      if (entry.path().filename().string().starts_with("nevixDB.json.damaged-")) return entry.path();
    }
    return {};
  }

  harness::World world;
};

TEST_F(Life, OnlyALongAbsenceOutsideAnyActionCountsAsAPlay) {
  Device& device = atMenu();
  goAway(device, 100s);
  EXPECT_EQ(saved(device)["userPlayCount"], 1) << "suspending saves";
  device.core().state.externalActionActive = true;
  goAway(device, 1h);
  EXPECT_EQ(device.core().user.playCount(), 1);
  EXPECT_FALSE(device.driver.sees("activityIndicator"));
  goAway(device, 101s);
  EXPECT_EQ(device.core().user.playCount(), 2);
  EXPECT_EQ(device.audio.playingOn(1), "BouncyCastle");
}

TEST_F(Life, DamagedDataIsToldFirstWithWhereItWasSetAside) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"userName": "Di)", "story"},
      {R"({"userName": ["Dido"], "isFirstTime": false})", "askUserNickname"}};
  for (const auto& [damaged, next] : cases) {
    Device& device = world.addDevice({.nickname = std::nullopt});
    writeFile(device.documents() / "nevixDB.json", damaged);
    world.loop.advance(3s);
    ASSERT_EQ(device.driver.findAll("messageBox").size(), 1U) << damaged;
    const app::Core& core = device.core();
    EXPECT_TRUE(device.driver.seesText(core.i10l.text("savedDataDamagedTitle")));
    const Path setAside = setAsideIn(device);
    EXPECT_EQ(readFile(setAside), damaged);
    EXPECT_TRUE(device.driver.seesText(core.i10l.text("savedDataDamagedText", setAside.string())));
    device.tapWhenReady("messageBox/OKButtonText");
    world.loop.advance(3s);
    EXPECT_FALSE(device.driver.sees("messageBox"));
    EXPECT_TRUE(device.driver.sees(next)) << device.driver.describe();
  }
}

TEST_F(Life, AReturnDuringTheSplashLeavesTheAccountAlone) {
  Device& device = world.addDevice({.settings = R"({"externalTimeDiff": -1})"});
  goAway(device, 10ms);
  EXPECT_TRUE(device.driver.waitFor("singlePlayer", 2s));
  EXPECT_FALSE(loadFile("userDatabase", device.documents()).contains("users")) << "it was signed up again";
}

TEST_F(Life, MusicWaitsWhileTheAppIsOutOfSight) {
  Device& device = world.addDevice();
  device.stage.setSuspended(true);
  world.loop.advance(3s);
  EXPECT_NE(device.audio.playingOn(1), "BouncyCastle");
  device.stage.setSuspended(false);
  EXPECT_EQ(device.audio.playingOn(1), "BouncyCastle");
}

TEST_F(Life, AVisitToTheStoreEndsOnReturnOrWhenThePlayerNeverLeft) {
  Device& device = atMenu({.settings = R"({"googlePlayHost": "store.example"})"});
  device.core().links.openRateUsURL();
  goAway(device, 1h);
  EXPECT_EQ(device.core().user.playCount(), 1);

  device.core().links.openRateUsURL();
  world.loop.advance(10s);
  EXPECT_EQ(device.launcher.urls.size(), 2U);
  EXPECT_FALSE(device.core().externalAction.active()) << "sharing and saving would stay blocked";
}

TEST_F(Life, ARefreshDuringAGameOpensTheReviewOverItAndTheBackKeyUnwinds) {
  Device& device = atMenu({.database = R"({"userPlayCount": 18})"});
  harness::createGame(device, {});
  goAway(device, 101s);
  ASSERT_TRUE(device.core().navigator.overlayShowing());
  device.driver.back();
  EXPECT_FALSE(device.core().navigator.overlayShowing());
  device.driver.back();
  device.driver.back();
  EXPECT_EQ(device.driver.findAll("messageBox").size(), 1U);
  device.tapWhenReady("messageBox/OKButtonText");
  EXPECT_TRUE(device.driver.waitFor("singlePlayer", 5s));
}

TEST_F(Life, TheReviewIsAskedEveryTwentiethPlayUntilAgreedForThisBuild) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"userPlayCount": 19})", true},
      {R"({"userPlayCount": 20})", false},
      {R"({"userPlayCount": 39, "askReviewResponse": 1, "reviewVersion": 35})", false},
      {R"({"userPlayCount": 39, "askReviewResponse": 1, "reviewVersion": 34})", true}};
  for (const auto& [database, asked] : cases) {
    EXPECT_EQ(atMenu({.database = database}).core().navigator.overlayShowing(), asked) << database;
  }
}

TEST_F(Life, TheBackKeyLeadsToTheMenuAndThenOut) {
  Device& device = atMenu();
  harness::openLobby(device, harness::Mode::Single, gs::GameStartAction::CREATE);
  device.driver.back();
  EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  device.core().state.SFXVolume = 0.25;
  device.driver.back();
  EXPECT_TRUE(device.stage.exitRequested());
  EXPECT_EQ(saved(device)["SFXVolume"], 0.25);
}

TEST_F(Life, OnTheMenuTheBackKeyLeavesAtOnceWhileAFieldHasTheKeyboard) {
  Device& device = atMenu({.nickname = std::nullopt, .database = R"({"isFirstTime": false})"});
  ASSERT_TRUE(device.driver.waitFor("askUserNickname"));
  device.driver.type("Di");
  device.driver.back();
  EXPECT_TRUE(device.stage.exitRequested());
}

TEST_F(Life, PushedRulesChangeOnlyValidRulesDataAndComeBackAfterARestart) {
  Device& device = atMenu();
  const auto push = [&](const Json& table) {
    device.app().gs.events.ClientGameMetaDataUpdate.emit(table);
    device.restart();
    world.loop.advance(3s);
  };
  push({{"version", 32}, {"startGold", 5}, {"gameServerURL", "elsewhere.example"}});
  EXPECT_EQ(device.core().consts.rules.startGold, 5);
  EXPECT_EQ(device.core().consts.gameServerURL, "");

  Json bad = rules::encodeRulesData(rules::consts_nevix());
  bad["locations"][0]["city"] = "../../etc/passwd";
  bad["clientMinBuild"] = 36;
  device.app().gs.events.ClientGameMetaDataUpdate.emit(bad);
  EXPECT_TRUE(device.driver.sees("updateRequired"));
  push(bad);
  EXPECT_EQ(device.core().consts.rules.version, 32);
}

}  // namespace
}  // namespace velmora::shell
