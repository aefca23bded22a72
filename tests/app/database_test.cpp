/*
 * Checks how the saved game is loaded, written and protected when the file or the disk is bad.
 * Most tests launch a core on a given text, change or save something, and then look at the file or
 * launch again without a text to act out a restart. What they guard is the player's progress:
 * damaged content is copied aside, an unreadable file is left as it is, and a failed save is made
 * up for later.
 */
#include <sys/stat.h>

#include <functional>
#include <set>

#include "core_fixture.h"
#include "fakes/small_disk.h"

namespace velmora::app {
namespace {

using Database = CoreFixture;

TEST_F(Database, SettingsAndUnknownKeysSurviveARestart) {
  AppState& state = launch(R"({"fromAnotherVersion": [1, 2]})").state;
  // The file does not set the volume, so this is the default. The 0 written next must come back as
  // 0 and not be taken for a missing value.
  EXPECT_EQ(state.MusicVolume, 0.15);
  state.MusicVolume = 0;
  state.showHelp = false;
  state.helpMade.insert("bidPanel");
  state.promos["7"] = {{"12", "com.example"}, "7", "seven.png"};
  state.openReviewWithoutTimer = false;
  core->character.New({.players_max = 4});
  EXPECT_EQ(savedFile()["fromAnotherVersion"], Json::array({1, 2}));

  // The reference state belongs to the core this launch destroys, so it must not be used from here
  // on.
  const AppState& again = launch().state;
  EXPECT_EQ(again.MusicVolume, 0);
  EXPECT_FALSE(again.showHelp);
  EXPECT_TRUE(again.helpMade.contains("bidPanel"));
  EXPECT_EQ(again.promos.at("7").im, "seven.png");
  EXPECT_TRUE(again.openReviewWithoutTimer) << "only the remote configuration switches this off";
  // Each launch counts as a play: 1 for the first, saved, and 2 for this one.
  EXPECT_EQ(core->user.playCount(), 2);
  // Starting another game moves the restored parameters to the previous ones, which shows that the
  // 4 players were saved.
  core->character.New({});
  EXPECT_EQ(core->character.getPrevGameParams().players_max, 4);
}

// Each bad value falls back to its default while its neighbours are kept. The number 0 does not
// pass for false, so showHelp stays true, and the negative xp becomes 0 without costing the 3
// wins.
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
  // One text is cut off and the other is valid JSON but not an object.
  const std::vector<std::string> damaged = {R"({"userName": "Di)", "[1]"};
  for (const std::string& text : damaged) {
    EXPECT_FALSE(launch(text).user.name());
    // Saving puts a good file in place before the next round writes its damaged one.
    EXPECT_TRUE(savedFile().contains("musicVolume"));
  }
  // A directory is listed in no fixed order. The set sorts the paths, so the comparison also needs
  // the copies' names to sort in the order they were made.
  std::set<Path> keptAside;
  for (const auto& entry : std::filesystem::directory_iterator(documents.path())) {
    if (entry.path().filename().string().starts_with("nevixDB.json.damaged")) keptAside.insert(entry.path());
  }
  std::vector<std::string> kept;
  for (const Path& file : keptAside) kept.push_back(readFile(file).value());
  EXPECT_EQ(kept, damaged);
}

TEST_F(Database, WhateverHadToBeDroppedIsKeptInACopy) {
  // Forty nested arrays are well-formed JSON, yet the test expects them to be treated as damage.
  const std::string deep = std::string(40, '[') + std::string(40, ']');
  const std::string wrongTypes = R"({"userName": 7, "characterStats": {"xp": "lots", "win": 3}})";
  const std::pair<std::string, std::string> damaged[] = {{"truncated", R"({"userName": "Di)"},
                                                         {"random", "\x93\x01q\xff{"},
                                                         {"nested", R"({"a": )" + deep + "}"},
                                                         {"of the wrong types", wrongTypes}};
  for (const auto& [kind, text] : damaged) {
    launch(text);
    const auto& copy = core->db.damagedCopy();
    ASSERT_TRUE(copy) << kind;
    EXPECT_EQ(readFile(*copy), text) << kind;
  }
  // The core is still the one from the last text, whose wrong types cost it the name and xp but
  // not the wins.
  EXPECT_EQ(core->character.GetStats().win, 3);

  // These values have the right types and one key is unknown, so after a save and a restart no
  // copy may appear.
  launch(R"({"userName": "Dido", "showHelp": false, "userReg": false, "revnotimer": false, "other": [1]})");
  savedFile();
  launch();
  EXPECT_FALSE(core->db.damagedCopy()) << "what the app wrote itself";
}

TEST_F(Database, ACountOfTheWrongFormIsDamageAndReadAsWellAsItCan) {
  struct Case {
    std::string text;
    int xp;
    int playCount;
  };
  // The play count includes this launch, so 4 gives 5. Fractions are cut, 7.5 to 7 and then 8;
  // negatives become 0, so -3 gives 1. An xp of 3000000000 is too big for a 32-bit int and is held
  // at the largest count.
  const Case cases[] = {
      {R"({"characterStats": {"xp": 5000.5, "win": 3}, "userPlayCount": 4})", 5000, 5},
      {R"({"characterStats": {"xp": -1, "win": 3}, "userPlayCount": -3})", 0, 1},
      {R"({"characterStats": {"xp": 3000000000, "win": 3}, "userPlayCount": 7.5})", Statistics::kLargestCount,
       8},
  };
  for (const auto& [text, xp, playCount] : cases) {
    launch(text);
    const auto& copy = core->db.damagedCopy();
    ASSERT_TRUE(copy) << text;
    EXPECT_EQ(readFile(*copy), text);
    EXPECT_EQ(core->character.GetStats().xp, xp) << text;
    EXPECT_EQ(core->character.GetStats().win, 3);
    EXPECT_EQ(core->user.playCount(), playCount) << text;
    EXPECT_EQ(savedFile()["characterStats"]["xp"], xp);
  }
}

// Puts a directory, a pipe and a dangling link where the file belongs. In all three the start must
// report the reason, must not pass for a first start, and must hold saves back instead of
// replacing what is there.
TEST_F(Database, AFileThatCannotBeReadIsNeitherAFirstStartNorWrittenOverNorToldAgain) {
  namespace fs = std::filesystem;
  const std::string before = R"({"characterStats": {"xp": 5000}})";
  const Path unmounted = documents.path() / "unmounted";
  struct Case {
    std::function<void(const Path&)> make;
    std::errc reason;
    /// Takes it away, or makes it readable; then gives where what it held now is, if anywhere.
    std::function<std::optional<Path>(const Path&)> later;
  };
  const Case cases[] = {
      {[](const Path& file) { fs::create_directories(file / "inside"); }, std::errc::is_a_directory,
       [](const Path& file) {
         fs::remove_all(file);
         return std::nullopt;
       }},
      // A rename would replace it.
      {[](const Path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, std::errc::invalid_argument,
       [&](const Path& file) -> std::optional<Path> {
         fs::remove(file);
         writeFile(file, before);
         return file;
       }},
      // As a disk that is not there now, and later is.
      {[&](const Path& file) { fs::create_symlink(unmounted / "nevixDB.json", file); },
       std::errc::no_such_file_or_directory,
       [&](const Path&) -> std::optional<Path> {
         writeFile(unmounted / "nevixDB.json", before);
         return unmounted / "nevixDB.json";
       }},
  };
  for (const auto& [make, reason, later] : cases) {
    make(dbFile());
    // Read without following links, because the dangling one has to be seen as a link. It is
    // compared after the saves to show that nothing took its place.
    const auto kind = fs::symlink_status(dbFile()).type();
    launch();
    EXPECT_EQ(core->db.unreadable(), reason);
    EXPECT_FALSE(core->state.isFirstTime);
    std::vector<std::error_code> told;
    int heldBack = 0;
    const Subscription listening =
        core->db.saveFailed.on([&told](const std::error_code& error) { told.push_back(error); });
    const Subscription waiting = core->db.saveHeldBack.on([&heldBack] { ++heldBack; });
    core->db.saveGame();
    core->db.saveGame();
    // The listener was added after the launch, so it would hear only errors from these two saves.
    EXPECT_EQ(told, std::vector<std::error_code>{}) << "the start told it, and nothing was tried";
    // Two saves are held back but announced once, and the third save below adds no further notice.
    EXPECT_EQ(heldBack, 1);
    EXPECT_EQ(fs::symlink_status(dbFile()).type(), kind) << "written over";
    // Saving through the link must not create the missing folder, which stands for a disk that is
    // away.
    EXPECT_FALSE(fs::exists(unmounted));
    EXPECT_TRUE(core->db.owesASave());

    const std::optional<Path> progress = later(dbFile());
    core->db.saveGame();
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(fs::is_symlink(dbFile()), kind == fs::file_type::symlink) << "the link stays";
    // The 5000 xp can be read again, but this core never loaded them, so writing its own state
    // would wipe them out. Only the removed directory leaves nothing to lose.
    if (progress) {
      EXPECT_TRUE(core->db.owesASave()) << "what can be read again is the next start's";
      EXPECT_EQ(readFile(*progress), before);
    } else {
      EXPECT_FALSE(core->db.owesASave()) << "once it is gone, the save is written";
      EXPECT_TRUE(savedFile().contains("musicVolume"));
    }
    EXPECT_EQ(heldBack, 1);
    // Clears the way for the next case. On a link this removes the link alone, so its target
    // folder is removed separately.
    fs::remove_all(dbFile());
    fs::remove_all(unmounted);
  }
}

TEST_F(Database, ALinkedFileStaysLinkedAndGetsEverySave) {
  namespace fs = std::filesystem;
  const TemporaryFolder synced;
  const Path target = synced.path() / "nevix.json";
  writeFile(target, R"({"characterStats": {"xp": 5000}})");
  fs::create_symlink(target, dbFile());
  // Each round loads through the link and adds 20, so 5000 becomes 5020 and then 5040. The second
  // round passes only if the first save reached the target.
  for (const int xp : {5020, 5040}) {
    launch();
    core->character.New({.playerNum = 2});
    core->character.UpdateGameResults(1, 20);
    core->db.saveGame();
    EXPECT_TRUE(fs::is_symlink(dbFile()));
    // Read from the target itself, since a save that replaced the link would leave the old number
    // there.
    EXPECT_EQ(loadFile("nevix", synced.path())["characterStats"]["xp"], xp);
  }
}

TEST_F(Database, AFileFarLargerThanAnyThatIsWrittenIsSetAsideUnread) {
  // The text is valid JSON of a little over 16 MiB, so only its size can be the reason for setting
  // it aside.
  const std::string huge =
      R"({"userName": "Dido", "pad": ")" + std::string(std::size_t{16} << 20U, 'x') + "\"}";
  launch(huge);
  EXPECT_FALSE(core->user.name());
  const auto& copy = core->db.damagedCopy();
  ASSERT_TRUE(copy);
  EXPECT_EQ(std::filesystem::file_size(*copy), huge.size());
  // Unknown keys normally survive a save, so the missing pad shows that the content was not taken
  // in.
  EXPECT_FALSE(savedFile().contains("pad"));
}

TEST_F(Database, AFailedSaveIsToldOnceAndWhatItHeldIsWrittenNextTime) {
  launch();
  // Mounted after the launch, so the folder starts without a saved file.
  fakes::SmallDisk disk(documents.path());
  if (!disk.mounted()) GTEST_SKIP() << "It mounts a small disk: run it as root or under tools/isolated.sh.";
  std::vector<std::error_code> told;
  const Subscription listening =
      core->db.saveFailed.on([&told](const std::error_code& reason) { told.push_back(reason); });
  const auto win = [this] {
    core->character.New({.playerNum = 2});
    core->character.UpdateGameResults(1, 20);
  };

  disk.fill();
  win();
  core->db.saveGame();
  core->db.saveGame();
  // A save that runs out of space must not leave a partial file behind.
  EXPECT_FALSE(isFile(dbFile()));
  disk.clear();
  // No game is played between the failure and this save, so the 20 xp come from what the failed
  // save still owed.
  EXPECT_EQ(savedFile()["characterStats"]["xp"], 20);

  disk.makeReadOnly();
  win();
  core->db.saveGame();
  // Three failed saves give two reports: the full disk is told once for its two attempts, and the
  // read-only disk is a new reason.
  EXPECT_EQ(told, (std::vector{make_error_code(std::errc::no_space_on_device),
                               make_error_code(std::errc::read_only_file_system)}));
  // Reads without saving. The second win never reached the disk, so the earlier 20 must still be
  // intact.
  EXPECT_EQ(loadFile("nevixDB", documents.path())["characterStats"]["xp"], 20);
}

TEST_F(Database, NothingIsSavedBeforeTheLoad) {
  writeFile(dbFile(), R"({"userName":"Dido"})");
  // Built by hand because launch would also load. The save that follows must leave the file with
  // its single key instead of writing defaults over it.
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
  // Finding the name first proves that the attachment was read and has content; an empty string
  // would pass the next check by itself.
  EXPECT_NE(attached.find("Dido"), std::string::npos);
  // Both hidden values begin with this word, so one search covers the session and the nested
  // token.
  EXPECT_EQ(attached.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace velmora::app
