/*
 * Tests the ground layer: reading JSON, saving files, random numbers, encodings and text counting.
 * JSON readers report bad input by an empty result. The file tests work on real files in temporary
 * folders and use hard links, symbolic links, modes and file times to see how a write was done,
 * not just what it left. Saved objects are tested on top of that: a damaged file is moved aside,
 * while one that cannot be read stays where it is.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "base/crypto.h"
#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "base/text.h"

namespace velmora {
namespace {

TEST(JsonReading, RefusesBrokenDeepAndHugeValues) {
  std::string wide = "{";
  // The loop fills the object exactly to its limit; the "z" added below is the one member too
  // many.
  for (std::size_t i = 0; i < kMaxJsonMembers; ++i) wide += '"' + std::to_string(i) + "\":0,";
  const std::string deep = std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
  for (const std::string& text : {std::string("{\"a\":"), std::string("\"\xff\""), deep, wide + "\"z\":0}"}) {
    EXPECT_FALSE(parseJson(text)) << text.substr(0, 20);
  }
  // The string begins with an escaped quote. A depth check that took it for the end of the string
  // would count the brackets behind it and refuse the text.
  EXPECT_TRUE(parseJson("\"\\\"" + deep + "\"")) << "brackets in a string are not nesting";
  // Writing must not fail on bytes that are not UTF-8; they become the replacement character.
  EXPECT_EQ(dumpJson("\xff"), "\"\uFFFD\"");
}

TEST(JsonReading, TakesOnlyWholeNumbersInRange) {
  EXPECT_EQ(asInt(3.0, 1, 8), 3);
  // The range has to be checked before the conversion, as turning 1e300 into an int is undefined
  // in C++.
  for (const Json& value : {Json(0), Json(9), Json(2.5), Json("3"), Json(true), Json(1e300), Json()}) {
    EXPECT_FALSE(asInt(value, 1, 8)) << value;
  }
}

TEST(JsonReading, ReadsADamagedCountAsWellAsItCan) {
  constexpr int kLargest = 1'000'000'000;
  // Fractions are cut off and values outside the range move to its nearer end. 3000000000 is a
  // whole number but too large for a 32-bit int, so it too must be limited before it is converted.
  const std::pair<Json, int> cases[] = {{5000.5, 5000},         {-1, 0},           {-0.5, 0},
                                        {3000000000, kLargest}, {1e300, kLargest}, {7, 7}};
  for (const auto& [value, count] : cases) EXPECT_EQ(asCount(value, kLargest), count) << value;
  for (const Json& value : {Json("3"), Json(true), Json()}) EXPECT_FALSE(asCount(value, kLargest)) << value;
}

TEST(JsonReading, WritesTablesForTheDebugLog) {
  EXPECT_EQ(tableToString(*parseJson(R"({"a":"x","b":[true]})")), "\n a: x\nb:  \n 1: true");
}

TEST(Files, AreReplacedWholeAndKeptPrivate) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  EXPECT_EQ(loadFile("list", folder.path()), Json::object());
  saveToFile(Json::array({1, 2, 3}), "list", folder.path());
  saveToFile(Json::array({4}), "list", folder.path());
  EXPECT_EQ(loadFile("list", folder.path()), Json::array({4}));
  EXPECT_EQ(fs::status(folder.path() / "list.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  // A folder with something in it cannot be replaced by a file, which makes the last step of the
  // write fail after a temporary file may exist. Just "list.json" and "taken" may remain.
  fs::create_directories(folder.path() / "taken" / "inside");
  EXPECT_FALSE(writeFile(folder.path() / "taken", "text"));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2) << "no temporary file is left";
}

TEST(Files, AreReplacedByARenameSoThatNoReaderSeesHalfOfOne) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "db.json";
  const Path earlier = folder.path() / "earlier";
  writeFile(file, "old");
  // The second name and the open stream both hold on to the old file itself. Writing in place
  // would change what they show, while a rename only gives the name "db.json" to a new file.
  std::filesystem::create_hard_link(file, earlier);
  std::ifstream reading(file);

  ASSERT_TRUE(writeFile(file, "new"));
  EXPECT_EQ(readFile(file), "new");
  EXPECT_EQ(readFile(earlier), "old") << "written in place, where a full disk leaves half a file";
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(reading), {}), "old");
}

TEST(Files, KeepTheModeOfTheFileTheyReplaceThroughALinkOrNot) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const Path target = folder.path() / "shared.json";
  const Path link = folder.path() / "db.json";
  // The link is made before its target exists, which the last part of the test needs again after
  // removing the target.
  fs::create_symlink(target, link);
  for (const fs::perms mode : {fs::perms(0644), fs::perms(0640), fs::perms(0600)}) {
    for (const Path& written : {target, link}) {
      ASSERT_TRUE(writeFile(target, "before"));
      // A replacement is a new file, so the old mode has to be carried over on purpose. It is set
      // again in each round because the write before it may have created the file.
      fs::permissions(target, mode);
      ASSERT_TRUE(writeFile(written, "after"));
      EXPECT_EQ(fs::status(target).permissions(), mode) << written;
      EXPECT_EQ(readFile(target), "after");
    }
  }
  fs::remove(target);
  ASSERT_TRUE(writeFile(link, "new"));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600)) << "a new file is the user's alone";
}

TEST(Files, AreWrittenThroughTheirLinksWhichStay) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const Path elsewhere = folder.path() / "synced";
  fs::create_directories(elsewhere);
  const Path file = folder.path() / "db.json";
  struct Case {
    const char* kind;
    std::vector<std::pair<Path, Path>> links;  ///< Each made at the first path, to the second.
    Path target;
  };
  // Relative links count from the folder that holds the link, not from the working directory. None
  // of the targets exists at the start, so the first write creates the file and the second
  // replaces it.
  const Case cases[] = {
      {"to a file elsewhere", {{file, elsewhere / "db.json"}}, elsewhere / "db.json"},
      {"relative, to one not there yet", {{file, "synced/new.json"}}, elsewhere / "new.json"},
      {"through another link",
       {{file, folder.path() / "middle"}, {folder.path() / "middle", "synced/far.json"}},
       elsewhere / "far.json"},
  };
  for (const auto& [kind, links, target] : cases) {
    for (const auto& [link, to] : links) fs::create_symlink(to, link);
    ASSERT_TRUE(writeFile(file, "first")) << kind;
    ASSERT_TRUE(writeFile(file, "second")) << kind;
    EXPECT_TRUE(fs::is_symlink(file)) << kind;
    EXPECT_EQ(readFile(target), "second") << kind;
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1) << "no temporary file is left";
    // The cases share the name "db.json", and creating a link fails if the name is taken.
    for (const auto& [link, to] : links) fs::remove(link);
    fs::remove(target);
  }

  fs::create_symlink(folder.path() / "unmounted" / "db.json", file);
  EXPECT_EQ(writeFile(file, "text").error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::exists(folder.path() / "unmounted")) << "a disk that is not there now is not hidden";
  fs::remove(file);
  // A link to itself has no end to follow. The write has to give up with an error and must not
  // replace the link by a file.
  fs::create_symlink("db.json", file);
  EXPECT_EQ(writeFile(file, "text").error, std::errc::too_many_symbolic_link_levels);
  EXPECT_TRUE(fs::is_symlink(file));
}

TEST(Files, ALinkedObjectThatIsDamagedIsSetAsideBesideWhatTheLinkLeadsTo) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const TemporaryFolder elsewhere;
  const Path file = folder.path() / "db.json";
  writeFile(elsewhere.path() / "db.json", "{");
  fs::create_symlink(elsewhere.path() / "db.json", file);
  const SavedObject saved = readObjectOrSetAside(file);
  ASSERT_TRUE(saved.setAside);
  // The damaged file is moved within its own folder, so no copy between disks is needed and the
  // link is left pointing at a free name.
  EXPECT_EQ(saved.setAside->parent_path(), elsewhere.path());
  EXPECT_EQ(readFile(*saved.setAside), "{");
  EXPECT_TRUE(fs::is_symlink(file));
  writeFile(file, R"({"a": 1})");
  EXPECT_EQ(readObjectOrSetAside(file).object, (Json{{"a", 1}}));
  removeSavedFile("db", folder.path());
  EXPECT_TRUE(fs::is_symlink(file)) << "the next save goes where the link leads";
  EXPECT_FALSE(fs::exists(elsewhere.path() / "db.json"));
}

TEST(Files, ASavedObjectThatCannotBeReadIsLeftAndAHugeOneSetAside) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const Path file = folder.path() / "db.json";
  EXPECT_FALSE(readObjectOrSetAside(file).unreadable) << "a first start";

  // Makes "db.json" a folder with content. That is an error in reading, not damaged data, so
  // nothing may be moved or deleted.
  fs::create_directories(file / "inside");
  SavedObject saved = readObjectOrSetAside(file);
  EXPECT_EQ(saved.unreadable, std::errc::is_a_directory);
  EXPECT_FALSE(saved.setAside);
  EXPECT_TRUE(fs::is_directory(file / "inside"));
  fs::remove_all(file);

  // The text is valid JSON of a little over 16,777,216 characters, so its size is the reason for
  // the refusal. The size check below shows that the whole of it was kept.
  const std::string huge = R"({"a": ")" + std::string(std::size_t{16} << 20U, 'x') + R"("})";
  writeFile(file, huge);
  saved = readObjectOrSetAside(file);
  EXPECT_EQ(saved.object, Json::object());
  ASSERT_TRUE(saved.setAside);
  EXPECT_EQ(fs::file_size(*saved.setAside), huge.size());
  EXPECT_FALSE(isFile(file));
}

TEST(Files, ASavedObjectThatMayNotBeReadIsLeftAsItIs) {
  const TemporaryFolder folder;
  const Path file = folder.path() / "db.json";
  writeFile(file, R"({"a": 1})");
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // An account such as root ignores file modes, and the test would then prove nothing.
  if (std::ifstream(file)) GTEST_SKIP() << "This user reads any file.";
  const SavedObject saved = readObjectOrSetAside(file);
  EXPECT_EQ(saved.unreadable, std::errc::permission_denied);
  EXPECT_FALSE(saved.setAside);
  EXPECT_TRUE(isFile(file));
}

TEST(Files, EveryDamagedOneIsKeptAsideTheFirstAndTheLatestFew) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const Path file = folder.path() / "db.json";
  const auto keptAside = [&] {
    // A folder is listed in no fixed order, so the map sorts the files by name. The comparison
    // below thus also expects the names to sort in the order in which the files were set aside.
    std::map<std::string, std::string> byName;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename();
      if (name.starts_with("db.json.damaged")) byName[name] = readFile(entry.path()).value();
    }
    std::vector<std::string> texts;
    for (const auto& [name, text] : byName) texts.push_back(text);
    return texts;
  };

  const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(100);
  // Valid JSON that is not an object, such as "[1]" or "7", counts as damaged, and so does an
  // empty file. Of the five, the first and the latest three stay and "[1]" is dropped. It has the
  // same time as "x", so time alone cannot decide between them.
  const std::pair<const char*, int> damaged[] = {{"{", 0}, {"[1]", 1}, {"x", 1}, {"", 2}, {"7", 3}};
  for (const auto& [text, hoursLater] : damaged) {
    writeFile(file, text);
    fs::last_write_time(file, longAgo + std::chrono::hours(hoursLater));
    EXPECT_EQ(readObjectOrSetAside(file).object, Json::object()) << text;
  }
  EXPECT_EQ(keptAside(), (std::vector<std::string>{"{", "x", "", "7"}));

  writeFile(file, R"({"a": 1})");
  // A leftover of an interrupted write is removed by the next read, but a file with another ending
  // beside it is not touched.
  writeFile(folder.path() / "db.json.writing-Ab12Cd", R"({"a")");
  writeFile(folder.path() / "db.json.backup", "{}");
  EXPECT_EQ(readObjectOrSetAside(file).object, (Json{{"a", 1}}));
  EXPECT_FALSE(isFile(folder.path() / "db.json.writing-Ab12Cd")) << "a write that was cut short";
  EXPECT_TRUE(isFile(folder.path() / "db.json.backup"));
  EXPECT_EQ(keptAside().size(), 4U);
}

TEST(Files, PlainNamesCannotLeaveTheirFolder) {
  EXPECT_TRUE(isPlainFileName("promo_2-a.jpg"));
  // Both kinds of slash are refused on every platform, as are an empty name and one that starts
  // with a dot.
  for (const char* name : {"", "..", ".hidden", "a/b", "a\\b", "/etc"}) EXPECT_FALSE(isPlainFileName(name));
}

TEST(Chance, CoversExactlyTheRangeAndRepeatsBySeed) {
  Random random(7);
  Random twin(7);
  std::set<int> seen;
  // 200 draws from four values leave practically no chance of missing one, and the set shows that
  // both ends, -1 and 2, belong to the range.
  for (int i = 0; i < 200; ++i) {
    const int drawn = random.between(-1, 2);
    ASSERT_EQ(drawn, twin.between(-1, 2));
    seen.insert(drawn);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

TEST(Encodings, MatchPublishedValuesAndRefuseBadBase64) {
  EXPECT_EQ(toHex(md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(toHex(hmacSha1("Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(base64Encode("wool"), "d29vbA==");
  EXPECT_EQ(base64Decode("d29v\nbA=="), "wool");
  // In turn: padding missing, padding in the middle, nothing but padding, and a character outside
  // the alphabet. A line break, as decoded above, is allowed.
  for (const char* text : {"d29vbA", "d2=vbA==", "====", "d29v!A=="})
    EXPECT_FALSE(base64Decode(text)) << text;
}

TEST(Texts, CountCharactersAndGroupDigits) {
  // Seven letters, a space and three characters make 11, although they take 18 bytes.
  EXPECT_EQ(utf8Length("Español 日本語"), 11U);
  // The sign is not a digit: counting it would give "-,999".
  EXPECT_EQ(GroupDigits(-999), "-999");
  EXPECT_EQ(GroupDigits(-30000), "-30,000");
  EXPECT_EQ(GroupDigits(1234567), "1,234,567");
}

}  // namespace
}  // namespace velmora
