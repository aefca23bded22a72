#include <gtest/gtest.h>

#include <deque>

#include "app/scene_names.h"
#include "app/store_ref.h"
#include "base/json.h"
#include "gs/discovery/game_instance_server.h"
#include "harness/routes.h"
#include "harness/world.h"
#include "lan/raw_peer.h"
#include "rules/codec/rules_data_json.h"

namespace velmora::shell {
namespace {

using harness::Device;

/// A game server played by hand on a device of its own: it confirms whoever connects and pushes rules data.
class ScriptedServer {
 public:
  ScriptedServer(harness::World& world, lan::Host& host, gs::Port port)
      : loop_(world.loop), server_({world.loop, host, {}}, [this](std::unique_ptr<gs::Stream> stream) {
          peers_.emplace_back(std::move(stream));
        }) {
    if (server_.connect({host.getIP(), port})) throw std::runtime_error("the port is taken");
  }

  /// As a host on the local network does, so that the Join list finds it.
  void advertise() { server_.advertiseServer(); }

  /// Greets the client that connects next, confirms it and pushes the table to it.
  void push(const Json& table) {
    if (!loop_.runUntil([&] { return peers_.size() > served_; }, 1min))
      throw std::runtime_error("nobody connected");
    lan::RawPeer& peer = peers_[served_++];
    peer.say(R"({"_handshake":1})");
    peer.say(R"({"_client_confirmed":1,"id":"c"})");
    peer.say(dumpJson({{"_game_meta_data_update", table}}));
    loop_.advance(1s);
  }

 private:
  EventLoop& loop_;
  gs::gameInstanceServer server_;
  std::deque<lan::RawPeer> peers_;
  std::size_t served_ = 0;
};

/// The table of a host that means harm: every city off the board, and a version that no server reaches.
Json offTheBoard() {
  Json table = rules::encodeRulesData(rules::consts_nevix());
  table["version"] = 99;
  table["startGold"] = 5;
  for (Json& city : table["locations"])
    city.update({{"x", -4000}, {"y", -4000}, {"rx", -4000}, {"ry", -4000}});
  return table;
}

Path savedRulesFile(const Device& device) {
  return device.documents() / "gameMetaData.json";
}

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
  /// The copy of a damaged file.
  static Path setAsideIn(const Device& device, const std::string& file) {
    for (const auto& entry : std::filesystem::directory_iterator(device.documents())) {
      if (entry.path().filename().string().starts_with(file + ".damaged-")) return entry.path();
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
  const std::string huge =
      R"({"userName": "Dido", "pad": ")" + std::string(std::size_t{16} << 20U, 'x') + "\"}";
  struct Case {
    const char* file;
    std::string damaged;
    const char* next;
  };
  const Case cases[] = {
      {"nevixDB.json", R"({"userName": "Di)", "story"},
      {"nevixDB.json", R"({"userName": ["Dido"], "isFirstTime": false})", "askUserNickname"},
      {"nevixDB.json", R"({"characterStats": {"xp": 5000.5}, "isFirstTime": false})", "askUserNickname"},
      {"nevixDB.json", huge, "story"},
      {"userDatabase.json", R"({"users": [)", "story"},
  };
  for (const auto& [file, damaged, next] : cases) {
    SCOPED_TRACE(damaged.substr(0, 60));
    Device& device = world.addDevice({.nickname = std::nullopt});
    writeFile(device.documents() / file, damaged);
    world.loop.advance(3s);
    ASSERT_EQ(device.driver.findAll("messageBox").size(), 1U);
    const app::Core& core = device.core();
    EXPECT_TRUE(device.driver.seesText(core.i10l.text("savedDataDamagedTitle")));
    const Path setAside = setAsideIn(device, file);
    EXPECT_EQ(readFile(setAside), damaged);
    EXPECT_TRUE(device.driver.seesText(core.i10l.text("savedDataDamagedText", setAside.string())));
    device.tapWhenReady("messageBox/OKButtonText");
    world.loop.advance(3s);
    EXPECT_FALSE(device.driver.sees("messageBox"));
    EXPECT_TRUE(device.driver.sees(next)) << device.driver.describe();
  }
}

TEST_F(Life, ADatabaseThatCannotBeReadIsToldAndNeverWrittenOver) {
  Device& device = world.addDevice({.nickname = std::nullopt});
  const Path file = device.documents() / "nevixDB.json";
  std::filesystem::create_directories(file / "inside");
  world.loop.advance(3s);
  const app::Core& core = device.core();
  EXPECT_TRUE(device.driver.seesText(core.i10l.text("savedDataUnreadableText", file.string())));
  device.tapWhenReady("messageBox/OKButtonText");
  world.loop.advance(3s);
  EXPECT_TRUE(device.driver.sees("askUserNickname")) << "not a first start, which would tell the story";

  goAway(device, 1s);
  EXPECT_TRUE(device.driver.seesText(core.i10l.text("progressNotSavedTitle")));
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST_F(Life, DamagedDataIsToldAbovePromotionsThatPopUpAtStart) {
  const app::PromoRecord promo{{"", "com.other"}, "1", "picture.png"};
  const Json database{{"characterStats", {{"xp", 5000.5}}}, {"promos", {{"1", app::toJson(promo)}}}};
  Device& device = world.addDevice(
      {.database = dumpJson(database), .settings = R"({"remoteBasePath": "https://data.example/"})"});
  device.http.answer("https://data.example/apple/data.txt", 200,
                     dumpJson({{"promos", Json::array({app::toJson(promo)})}}));
  writeFile(device.documents() / promo.im, readFile(device.stage.resolve("Icon-xxhdpi.png")).value());
  world.loop.advance(3s);
  ASSERT_TRUE(device.driver.sees("promotion"));
  device.tapWhenReady("messageBox/OKButtonText");
  EXPECT_FALSE(device.driver.sees("messageBox")) << "the promotion hid the notice";
  device.tapWhenReady("promotion/erase");
  world.loop.advance(1s);
  EXPECT_FALSE(device.driver.sees("promotion"));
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
  ScriptedServer remote(world, world.lan.addHost(harness::World::kRemoteHost), gs::gameServerRemotePort);
  const auto push = [&](const Json& table) {
    device.core().consts.gameServerURL = harness::World::kRemoteHost;
    device.app().gs.connectToServer(harness::World::kRemoteHost, gs::gameServerRemotePort, "key");
    remote.push(table);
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

TEST_F(Life, RulesDataFromAHostOnTheLocalNetworkServeOnlyTheGamesOnIt) {
  Device& device = atMenu();
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  const std::vector<std::pair<Json, int>> cases = {{offTheBoard(), 3},
                                                   {{{"version", 32}, {"startGold", 5}}, 5}};
  for (const auto& [table, startGold] : cases) {
    harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
    host.push(table);
    EXPECT_EQ(device.core().consts.rules.startGold, startGold);
    device.driver.back();
    world.loop.advance(1s);
    ASSERT_EQ(device.scene(), scenes::MenuScreenName);
    EXPECT_EQ(device.core().consts.rules, rules::consts_nevix());
    EXPECT_FALSE(isFile(savedRulesFile(device)));
  }
}

TEST_F(Life, ASavedTableThatThisBuildCannotUseIsDroppedAtStart) {
  Device& device = world.addDevice();
  saveToFile(offTheBoard(), "gameMetaData", device.documents());
  world.loop.advance(3s);
  EXPECT_EQ(device.core().consts.rules, rules::consts_nevix());
  EXPECT_FALSE(isFile(savedRulesFile(device)));
}

}  // namespace
}  // namespace velmora::shell
