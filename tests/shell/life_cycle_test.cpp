/*
 * Runs the whole app on simulated devices in one world and checks its start, its absences, the
 * back key and the rules data that reach it. Files placed in a device's documents before the loop
 * first advances are what its start finds, and later steps happen only as the loop advances. Rules
 * data come from such a file or from a server played by hand, at the remote address or on the
 * local network. Those cases compare the rules in force, the saved file and the prompt on screen,
 * since a table can be used without being kept, or refused and still ask for an update.
 */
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
#include "shell/storage_alerts.h"

namespace velmora::shell {
namespace {

using harness::Device;

/// A game server played by hand on a device of its own: it confirms whoever connects and pushes rules data.
class ScriptedServer {
 public:
  // Listens at once; each stream that the server accepts is queued as a peer until next() hands it
  // out.
  ScriptedServer(harness::World& world, lan::Host& host, gs::Port port)
      : loop_(world.loop), server_({world.loop, host, {}}, [this](std::unique_ptr<gs::Stream> stream) {
          peers_.emplace_back(std::move(stream));
        }) {
    // connect() gives an error when it fails, so a true result is the bad case.
    if (server_.connect({host.getIP(), port})) throw std::runtime_error("the port is taken");
  }

  /// As a host on the local network does, so that the Join list finds it.
  void advertise() { server_.advertiseServer(); }

  /// Greets the client that connects next, and says nothing more, as a server does to a build that is too
  /// old when the client holds its newest table already.
  void greet() { next().say(R"({"_handshake":1})"); }

  /// Greets the client that connects next, confirms it unless it is too old, and pushes the table to it.
  void push(const Json& table, bool confirm = true) {
    // The order matters: the greeting first, then the confirmation, then the table. The second at
    // the end lets the client act on it before the caller checks.
    lan::RawPeer& peer = next();
    peer.say(R"({"_handshake":1})");
    if (confirm) peer.say(R"({"_client_confirmed":1,"id":"c"})");
    peer.say(dumpJson({{"_game_meta_data_update", table}}));
    loop_.advance(1s);
  }

 private:
  // Hands out each connection once, in order of arrival. A device that connects again is a new
  // peer, so each greet() or push() needs a connection of its own.
  lan::RawPeer& next() {
    if (!loop_.runUntil([&] { return peers_.size() > served_; }, 1min))
      throw std::runtime_error("nobody connected");
    return peers_[served_++];
  }

  EventLoop& loop_;
  gs::gameInstanceServer server_;
  // A deque keeps the reference from next() valid while further clients are added at the end.
  std::deque<lan::RawPeer> peers_;
  std::size_t served_ = 0;
};

/// The table of a host that means harm: every city off the board, and a version that no server reaches.
Json offTheBoard() {
  Json table = rules::encodeRulesData(rules::consts_nevix());
  table["version"] = 99;
  // Harmless in itself: if the table were taken in part, this value would show in the comparison
  // with the built-in rules.
  table["startGold"] = 5;
  for (Json& city : table["locations"])
    city.update({{"x", -4000}, {"y", -4000}, {"rx", -4000}, {"ry", -4000}});
  return table;
}

// The same file that saveToFile and loadFile mean by gameMetaData, as they add the ending
// themselves.
Path savedRulesFile(const Device& device) {
  return device.documents() / "gameMetaData.json";
}

struct Life : testing::Test {
  // Three seconds take the device past the splash. The world owns the device, so the reference
  // lasts as long as the test.
  Device& atMenu(harness::DeviceOptions options = {}) {
    Device& device = world.addDevice(std::move(options));
    world.loop.advance(3s);
    return device;
  }

  /// A device whose saved table, from the remote server, asks for a newer build: it has been told at the
  /// start, and has closed the prompt.
  Device& toldToUpdate() {
    Device& device = world.addDevice();
    // Written before the loop advances, since the start reads it.
    saveToFile({{"version", 50}, {"clientMinBuild", 99}}, "gameMetaData", device.documents());
    world.loop.advance(3s);
    EXPECT_TRUE(device.driver.sees("updateRequired"));
    device.driver.tap("updateRequired/OK");
    world.loop.advance(1s);
    // With the prompt gone, a later sighting can only be a new one.
    EXPECT_FALSE(device.driver.sees("updateRequired"));
    return device;
  }

  // The time passes while the app is suspended; the extra second lets whatever the return sets off
  // run to its end.
  void goAway(Device& device, Millis time) {
    device.stage.setSuspended(true);
    world.loop.advance(time);
    device.stage.setSuspended(false);
    world.loop.advance(1s);
  }

  // Reads the disk and not the running app, so it shows what a restart would find.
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
  // The limit lies between this and the 101 seconds further down: 100 seconds away is not yet a
  // new play.
  goAway(device, 100s);
  EXPECT_EQ(saved(device)["userPlayCount"], 1) << "suspending saves";
  // An absence during an external action does not count, however long. The return also ends the
  // action, which is why the next 101 seconds count again.
  device.core().state.externalActionActive = true;
  goAway(device, 1h);
  EXPECT_EQ(device.core().user.playCount(), 1);
  EXPECT_FALSE(device.driver.sees("activityIndicator"));
  goAway(device, 101s);
  EXPECT_EQ(device.core().user.playCount(), 2);
  EXPECT_EQ(device.audio.playingOn(1), "BouncyCastle");
}

TEST_F(Life, DamagedDataIsToldFirstWithWhereItWasSetAside) {
  // Sound JSON whose padding alone is 16 MiB, so only its size makes it unacceptable.
  const std::string huge =
      R"({"userName": "Dido", "pad": ")" + std::string(std::size_t{16} << 20U, 'x') + "\"}";
  struct Case {
    const char* file;
    std::string damaged;
    const char* next;
  };
  // A file that cannot be used at all leaves a first start, which tells the story. Where one value
  // has the wrong type, such as an array for the name or a fraction for xp, the rest is kept:
  // isFirstTime stays false and only the nickname is asked for.
  const Case cases[] = {
      {"nevixDB.json", R"({"userName": "Di)", "story"},
      {"nevixDB.json", R"({"userName": ["Dido"], "isFirstTime": false})", "askUserNickname"},
      {"nevixDB.json", R"({"characterStats": {"xp": 5000.5}, "isFirstTime": false})", "askUserNickname"},
      {"nevixDB.json", huge, "story"},
      {"userDatabase.json", R"({"users": [)", "story"},
  };
  for (const auto& [file, damaged, next] : cases) {
    // Shortened because the largest case would put 16 MiB into the trace.
    SCOPED_TRACE(damaged.substr(0, 60));
    Device& device = world.addDevice({.nickname = std::nullopt});
    writeFile(device.documents() / file, damaged);
    world.loop.advance(3s);
    ASSERT_EQ(device.driver.findAll("messageBox").size(), 1U);
    const app::Core& core = device.core();
    EXPECT_TRUE(device.driver.seesText(core.i10l.text("savedDataDamagedTitle")));
    const Path setAside = setAsideIn(device, file);
    // The copy must hold the damaged bytes unchanged, and the notice must name its path.
    EXPECT_EQ(readFile(setAside), damaged);
    EXPECT_TRUE(device.driver.seesText(setAside.string()));
    device.tapWhenReady("messageBox/OKButtonText");
    world.loop.advance(3s);
    EXPECT_FALSE(device.driver.sees("messageBox"));
    EXPECT_TRUE(device.driver.sees(next)) << device.driver.describe();
  }
}

TEST_F(Life, ADatabaseThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
  Device& device = world.addDevice({.nickname = std::nullopt});
  const Path file = device.documents() / "nevixDB.json";
  // A directory with something in it, at the file's path, can be neither read as a file nor
  // replaced by one.
  std::filesystem::create_directories(file / "inside");
  world.loop.advance(3s);
  // Filled in without a path and cut at the first line break, so that the wording and the path are
  // checked apart.
  const std::string text = device.core().i10l.text("savedDataUnreadableText", "");
  EXPECT_TRUE(device.driver.seesText(text.substr(0, text.find('\n'))));
  EXPECT_TRUE(device.driver.seesText(file.string()));
  device.tapWhenReady("messageBox/OKButtonText");
  world.loop.advance(3s);
  EXPECT_TRUE(device.driver.sees("askUserNickname")) << "not a first start, which would tell the story";

  goAway(device, 1s);
  EXPECT_FALSE(device.driver.sees("messageBox")) << "no save was tried, and the start told why";
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));

  // With the obstacle gone, the next periodic attempt has to write the file without any tap from
  // the player.
  std::filesystem::remove_all(file);
  world.loop.advance(shell::StorageAlerts::kRetryPeriod);
  EXPECT_TRUE(saved(device).contains("musicVolume")) << "tried again, quietly";
  EXPECT_FALSE(device.driver.sees("messageBox"));
}

TEST_F(Life, DamagedDataIsToldAbovePromotionsThatPopUpAtStart) {
  const app::PromoRecord promo{{"", "com.other"}, "1", "picture.png"};
  // The fractional xp brings up the damage notice, and the stored promotion competes with it for
  // the top of the screen.
  const Json database{{"characterStats", {{"xp", 5000.5}}}, {"promos", {{"1", app::toJson(promo)}}}};
  Device& device = world.addDevice(
      {.database = dumpJson(database), .settings = R"({"remoteBasePath": "https://data.example/"})"});
  device.http.answer("https://data.example/apple/data.txt", 200,
                     dumpJson({{"promos", Json::array({app::toJson(promo)})}}));
  // Puts a real picture under the name that the promotion uses, so that it is on the device
  // already.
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
  // Suspended before its first step, the app goes through its whole start out of sight.
  device.stage.setSuspended(true);
  world.loop.advance(3s);
  EXPECT_NE(device.audio.playingOn(1), "BouncyCastle");
  device.stage.setSuspended(false);
  // Checked with no loop time in between: the music starts within the return itself.
  EXPECT_EQ(device.audio.playingOn(1), "BouncyCastle");
}

TEST_F(Life, AVisitToTheStoreEndsOnReturnOrWhenThePlayerNeverLeft) {
  Device& device = atMenu({.settings = R"({"googlePlayHost": "store.example"})"});
  // Opening the store is an external action, so even an hour away is not a new play.
  device.core().links.openRateUsURL();
  goAway(device, 1h);
  EXPECT_EQ(device.core().user.playCount(), 1);

  // This time the app is never suspended, so no return can end the action; it has to end by itself
  // within ten seconds.
  device.core().links.openRateUsURL();
  world.loop.advance(10s);
  EXPECT_EQ(device.launcher.urls.size(), 2U);
  EXPECT_FALSE(device.core().externalAction.active()) << "sharing and saving would stay blocked";
}

TEST_F(Life, ARefreshDuringAGameOpensTheReviewOverItAndTheBackKeyUnwinds) {
  // The start makes this 19 and the return after 101 seconds makes it 20, the count at which the
  // overlay opens.
  Device& device = atMenu({.database = R"({"userPlayCount": 18})"});
  harness::createGame(device, {});
  goAway(device, 101s);
  ASSERT_TRUE(device.core().navigator.overlayShowing());
  device.driver.back();
  EXPECT_FALSE(device.core().navigator.overlayShowing());
  // Two more presses leave one box and not a stack of them, and its OK leads to the menu.
  device.driver.back();
  device.driver.back();
  EXPECT_EQ(device.driver.findAll("messageBox").size(), 1U);
  device.tapWhenReady("messageBox/OKButtonText");
  EXPECT_TRUE(device.driver.waitFor("singlePlayer", 5s));
}

TEST_F(Life, TheReviewIsAskedEveryTwentiethPlayUntilAgreedForThisBuild) {
  // The start adds one play before the check: 19 becomes 20 and asks, 20 becomes 21 and does not.
  // At 40 the answer recorded for version 35 holds the question back, while one for version 34 no
  // longer does.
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
  // Changed in memory only, so the file shows it just if leaving by the back key saves.
  device.core().state.SFXVolume = 0.25;
  device.driver.back();
  EXPECT_TRUE(device.stage.exitRequested());
  EXPECT_EQ(saved(device)["SFXVolume"], 0.25);
}

TEST_F(Life, OnTheMenuTheBackKeyLeavesAtOnceWhileAFieldHasTheKeyboard) {
  // Not a first start, so the nickname is asked for without the story before it.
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
    // Set anew for each push, because the restart at the end of the one before has put the address
    // back to empty.
    device.core().consts.gameServerURL = harness::World::kRemoteHost;
    device.app().gs.connectToServer(harness::World::kRemoteHost, gs::gameServerRemotePort, "key");
    remote.push(table);
    // Only a table that was saved can still be in force after this.
    device.restart();
    world.loop.advance(3s);
  };
  // The address is not part of the rules data: startGold is taken, but a pushed table must not
  // send the client to another server.
  push({{"version", 32}, {"startGold", 5}, {"gameServerURL", "elsewhere.example"}});
  EXPECT_EQ(device.core().consts.rules.startGold, 5);
  EXPECT_EQ(device.core().consts.gameServerURL, "");

  // A path where a city's name belongs makes the table invalid, so version 32 from the push before
  // remains after the restart.
  Json bad = rules::encodeRulesData(rules::consts_nevix());
  bad["locations"][0]["city"] = "../../etc/passwd";
  push(bad);
  EXPECT_EQ(device.core().consts.rules.version, 32);
}

/// The build's own table with a version that no server reaches and the change given.
Json newer(const std::string& path, const Json& value) {
  Json table = rules::encodeRulesData(rules::consts_nevix());
  table["version"] = 99;
  table["clientMinBuild"] = 99;
  // The path picks a single value, as /locations/0/x picks the first city's x, so each table
  // differs from a playable one in that point alone.
  table[Json::json_pointer(path)] = value;
  return table;
}

/// Tables that cannot be played, each asking for a newer build: cards centred on the board's edges, and cards
/// that cover each other.
const std::pair<const char*, Json> kUnplayable[] = {
    {"/locations/0/x", 1024}, {"/locations/0/y", 742}, {"/locations/1/x", 600}, {"/locations/3/y", 580}};

TEST_F(Life, RulesDataThatCannotBePlayedAreRefusedWholeAndAskForTheBuildTheyNeed) {
  Device& device = atMenu();
  ScriptedServer remote(world, world.lan.addHost(harness::World::kRemoteHost), gs::gameServerRemotePort);
  device.core().consts.gameServerURL = harness::World::kRemoteHost;
  for (const auto& [path, value] : kUnplayable) {
    device.app().gs.connectToServer(harness::World::kRemoteHost, gs::gameServerRemotePort, "key");
    // The client is left unconfirmed, as a server leaves a build that is too old.
    remote.push(newer(path, value), /*confirm=*/false);
    // The table is refused whole and nothing is saved, yet its demand for a newer build still
    // counts, and that prompt replaces the notice of refusal.
    EXPECT_EQ(device.core().consts.rules, rules::consts_nevix()) << path;
    EXPECT_TRUE(device.driver.sees("updateRequired")) << path;
    EXPECT_FALSE(device.driver.sees("tableRefused")) << path;
    EXPECT_FALSE(isFile(savedRulesFile(device))) << path;
    device.driver.tap("updateRequired/OK");
    world.loop.advance(1s);
  }
  device.app().gs.connectToServer(harness::World::kRemoteHost, gs::gameServerRemotePort, "key");
  // The contrast to the loop above: this table is playable, so its value is taken although it asks
  // for a newer build too.
  remote.push(newer("/startGold", 40));
  EXPECT_EQ(device.core().consts.rules.startGold, 40) << "the bank has no floor";
  EXPECT_TRUE(device.driver.sees("updateRequired"));
}

TEST_F(Life, AHostWhoseRulesDataCannotBePlayedIsToldAtOnceAndLeft) {
  Device& device = atMenu();
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  // The table may come before the client is confirmed or after it, and both must end the same way.
  // Each round ends on the menu, from where the next opens the lobby again.
  for (const bool confirmed : {false, true}) {
    harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
    host.push(offTheBoard(), confirmed);
    EXPECT_TRUE(device.driver.sees("tableRefused")) << confirmed;
    EXPECT_FALSE(device.driver.sees("updateRequired")) << confirmed;
    EXPECT_FALSE(device.app().gs.isConnected()) << confirmed;
    // Gives a connection time-out that is still running the chance to show its alert.
    world.loop.advance(30s);
    EXPECT_FALSE(device.driver.sees("alert")) << "no time-out over it";
    EXPECT_EQ(device.core().consts.rules, rules::consts_nevix());
    EXPECT_FALSE(isFile(savedRulesFile(device)));
    device.driver.tap("tableRefused/OK");
    world.loop.advance(1s);
    EXPECT_EQ(device.scene(), scenes::MenuScreenName);
  }
}

TEST_F(Life, ABuildThatIsTooOldShowsOnlyItsUpdatePrompt) {
  Device& device = atMenu();
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
  host.push(newer("/startGold", 4), /*confirm=*/false);
  world.loop.advance(30s);
  EXPECT_TRUE(device.driver.sees("updateRequired"));
  EXPECT_FALSE(device.driver.sees("alert")) << "no time-out over it";
}

TEST_F(Life, RulesDataFromAHostOnTheLocalNetworkServeOnlyTheGamesOnIt) {
  Device& device = atMenu();
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
  // Holds only two values; the others stay as they were. Leaving the lobby must bring back the
  // full built-in rules, with nothing saved for the next start.
  host.push({{"version", 32}, {"startGold", 5}});
  EXPECT_EQ(device.core().consts.rules.startGold, 5);
  device.driver.back();
  world.loop.advance(1s);
  ASSERT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_EQ(device.core().consts.rules, rules::consts_nevix());
  EXPECT_FALSE(isFile(savedRulesFile(device)));
}

TEST_F(Life, ASavedTableThatThisBuildCannotUseIsDroppedAtStart) {
  // Five tables: one with all cities off the board and the four with a single bad value. Those
  // four ask for build 99, but a table dropped at the start brings up no prompt.
  std::vector<Json> tables{offTheBoard()};
  for (const auto& [path, value] : kUnplayable) tables.push_back(newer(path, value));
  for (const Json& table : tables) {
    Device& device = world.addDevice();
    saveToFile(table, "gameMetaData", device.documents());
    world.loop.advance(3s);
    EXPECT_EQ(device.core().consts.rules, rules::consts_nevix());
    EXPECT_FALSE(isFile(savedRulesFile(device)));
    EXPECT_FALSE(device.driver.sees("updateRequired"));
  }
}

TEST_F(Life, ASavedTableIsJudgedByTheBuildsOwnRulesDataAlone) {
  Device& device = world.addDevice();
  // Valid on top of the build's own rules. On top of the host's it would not be, since a minimum
  // of 8 would exceed this maximum of 7.
  saveToFile({{"version", 32}, {"AI_WoolPrefMax", 7}}, "gameMetaData", device.documents());
  world.loop.advance(3s);
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
  // Playable, but not beneath the saved table.
  host.push({{"version", 40}, {"AI_WoolPrefMin", 8}, {"AI_WoolPrefMax", 10}});
  ASSERT_EQ(device.core().consts.rules.AI_WoolPrefMin, 8);
  // Long enough for a refresh, which looks at the saved table while the host's rules are in force
  // and must not drop it.
  goAway(device, 101s);
  EXPECT_TRUE(isFile(savedRulesFile(device)));
  device.driver.back();
  world.loop.advance(1s);
  ASSERT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_EQ(device.core().consts.rules.AI_WoolPrefMax, 7);
  EXPECT_EQ(device.core().consts.rules.AI_WoolPrefMin, rules::consts_nevix().AI_WoolPrefMin);
}

TEST_F(Life, ASavedTableThatAsksForANewerBuildPromptsAtTheRefreshAndNotAgainWhenALocalGameIsLeft) {
  Device& device = toldToUpdate();
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
  // The saved table asks for build 99 and this one for build 1. While the host's is in force there
  // is no reason to prompt; leaving brings the 99 back, but not the prompt.
  host.push({{"version", 60}, {"clientMinBuild", 1}});
  ASSERT_FALSE(device.driver.sees("updateRequired")) << "this host's games take this build";
  device.driver.back();
  world.loop.advance(1s);
  ASSERT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_EQ(device.core().consts.rules.clientMinBuild, 99) << "the saved table is back";
  EXPECT_FALSE(device.driver.sees("updateRequired")) << "the player has been told already";
}

TEST_F(Life, ARefreshDuringAGameOnAnotherHostLeavesThatHostsRulesAlone) {
  Device& device = world.addDevice();
  // Each source has its own startGold, 10 saved and 20 from the host, so the value shows which
  // table is in force after the refresh and after leaving.
  saveToFile({{"version", 32}, {"startGold", 10}}, "gameMetaData", device.documents());
  world.loop.advance(3s);
  ASSERT_EQ(device.core().consts.rules.startGold, 10);
  ScriptedServer host(world, world.lan.addHost(), gs::gameServerLocalPort);
  host.advertise();
  harness::openLobby(device, harness::Mode::Local, gs::GameStartAction::JOIN);
  host.push({{"version", 40}, {"startGold", 20}});
  ASSERT_EQ(device.core().consts.rules.startGold, 20);
  goAway(device, 101s);
  EXPECT_EQ(device.core().consts.rules.startGold, 20) << "the host's games keep the host's rules";
  EXPECT_TRUE(isFile(savedRulesFile(device)));
  device.driver.back();
  world.loop.advance(1s);
  ASSERT_EQ(device.scene(), scenes::MenuScreenName);
  EXPECT_EQ(device.core().consts.rules.startGold, 10);
}

TEST_F(Life, ABuildThatTheSavedTableFindsTooOldIsAnsweredByItsPromptAtEachConnection) {
  Device& device = toldToUpdate();
  ScriptedServer remote(world, world.lan.addHost(harness::World::kRemoteHost), gs::gameServerRemotePort);
  device.core().consts.gameServerURL = harness::World::kRemoteHost;
  device.app().gs.connectToServer(harness::World::kRemoteHost, gs::gameServerRemotePort, "key");
  // No table comes with this greeting, so the prompt can only rest on the saved one. That the
  // player closed it at the start does not silence it here, as it would leave the failed
  // connection unexplained.
  remote.greet();
  world.loop.advance(30s);
  EXPECT_TRUE(device.driver.sees("updateRequired"));
  EXPECT_FALSE(device.driver.sees("alert")) << "no time-out over it";
}

}  // namespace
}  // namespace velmora::shell
