#include <set>

#include "core_fixture.h"

namespace velmora::app {
namespace {

using Database = CoreFixture;

TEST_F(Database, SettingsAndUnknownKeysSurviveARestart) {
  AppState& state = launch(R"({"fromAnotherVersion": [1, 2]})").state;
  EXPECT_EQ(state.MusicVolume, 0.15);
  state.MusicVolume = 0;
  state.showHelp = false;
  state.helpMade.insert("bidPanel");
  state.promos["7"] = {{"12", "com.example"}, "7", "seven.png"};
  state.openReviewWithoutTimer = false;
  core->character.New({.players_max = 4});
  EXPECT_EQ(savedFile()["fromAnotherVersion"], Json::array({1, 2}));

  const AppState& again = launch().state;
  EXPECT_EQ(again.MusicVolume, 0);
  EXPECT_FALSE(again.showHelp);
  EXPECT_TRUE(again.helpMade.contains("bidPanel"));
  EXPECT_EQ(again.promos.at("7").im, "seven.png");
  EXPECT_TRUE(again.openReviewWithoutTimer) << "only the remote configuration switches this off";
  EXPECT_EQ(core->user.playCount(), 2);
  core->character.New({});
  EXPECT_EQ(core->character.getPrevGameParams().players_max, 4);
}

TEST_F(Database, AValueOfTheWrongTypeCostsOnlyItself) {
  launch(R"({"musicVolume": "loud", "SFXVolume": 0.5, "showHelp": 0, "helpMade": 3, "promos": "x",
             "showGameMsg": 99, "userName": "Dido", "userPlayCount": {}, "characterCurrGame": [],
             "characterStats": {"xp": -5, "win": 3}})");
  EXPECT_EQ(core->state.MusicVolume, 0.15);
  EXPECT_EQ(core->state.SFXVolume, 0.5);
  EXPECT_TRUE(core->state.showHelp);
  EXPECT_EQ(core->state.showGameMsg, 1);
  EXPECT_EQ(core->user.name(), "Dido");
  EXPECT_EQ(core->character.GetStats(), (Statistics{.win = 3}));
}

TEST_F(Database, EveryDamagedFileIsKeptAside) {
  const std::vector<std::string> damaged = {R"({"userName": "Di)", "[1]"};
  for (const std::string& text : damaged) {
    EXPECT_FALSE(launch(text).user.name());
    EXPECT_TRUE(savedFile().contains("musicVolume"));
  }
  std::set<Path> keptAside;
  for (const auto& entry : std::filesystem::directory_iterator(documents.path())) {
    if (entry.path().filename().string().starts_with("nevixDB.json.damaged")) keptAside.insert(entry.path());
  }
  std::vector<std::string> kept;
  for (const Path& file : keptAside) kept.push_back(readFile(file).value());
  EXPECT_EQ(kept, damaged);
}

TEST_F(Database, NothingIsSavedBeforeTheLoad) {
  writeFile(dbFile(), R"({"userName":"Dido"})");
  core.emplace(stage, consts, audio, launcher, database, 1);
  EXPECT_EQ(savedFile(), (Json{{"userName", "Dido"}}));
}

TEST_F(Database, SupportMailEscapesItsValuesAndLeavesOutTheSecrets) {
  consts.device.model = "<b>Tab</b>";
  launch(R"({"userName": "Dido", "userParseSessionID": "secret1", "userfbAutoData": {"token": "secret2"}})");
  core->state.debug = true;
  core->links.openMail({{"a&b", "<script>"}});

  const platform::Mail& mail = launcher.mails.at(0);
  EXPECT_NE(mail.htmlBody.find("&lt;b&gt;Tab"), std::string::npos);
  EXPECT_NE(mail.htmlBody.find("<div>a&amp;b</div><div>&lt;script&gt;</div>"), std::string::npos);
  const std::string attached = readFile(mail.attachments.at(0).file).value_or("");
  EXPECT_NE(attached.find("Dido"), std::string::npos);
  EXPECT_EQ(attached.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace velmora::app
