/*
 * Covers language detection, text lookup, the exchange of translation files and the rules for line
 * breaks. The fixture writes a full English file and a German one with a single entry, so lookups
 * and conversions have gaps to fill from English. The files are in place before a test launches
 * the core.
 */
#include <gmock/gmock.h>

#include "app/line_breaks.h"
#include "app/translation_files.h"
#include "core_fixture.h"

namespace velmora::app {
namespace {

struct Texts : CoreFixture {
  Texts() {
    consts.resources = documents.path();
    writeFile(strings / "en.json", R"({"hello": "Hello,\n{0}", "bye": "Bye", "kinds": ["a", "b"],
                                       "apps": {"x": {"title": "X"}}})");
    writeFile(strings / "de.json", R"({"hello": "{1}, {0}"})");
  }

  const Path strings = documents.path() / "strings";
};

TEST_F(Texts, TheDeviceLanguageIsDetected) {
  // The country is matched in either case, and a region in the language tag beats it: "en-GB" with
  // "US" gives "enGB". A tag that is not known, such as "es-MX" or "zh-Hans", gives English even
  // if its country would fit.
  const std::array<const char*, 3> cases[] = {
      {"en", "gb", "enGB"},    {"en", "US", "en"},    {"en-GB", "US", "enGB"}, {"es", "ES", "es"},
      {"es", "MX", "es419"},   {"es-MX", "MX", "en"}, {"zh", "CN", "zhCN"},    {"zh", "HK", "zhTW"},
      {"zh-Hans", "CN", "en"}, {"pt", "BR", "pt"},    {"", "", "en"}};
  for (const auto& [language, country, id] : cases) {
    EXPECT_EQ(languageId(detectLanguageIndex(language, country)), id) << language << ' ' << country;
  }
}

TEST_F(Texts, TheChosenLanguageFallsBackOnEnglishAndThenOnTheKey) {
  I10l& i10l = launch(R"({"langIndex": 2})").i10l;
  // The saved index has no effect until updateLanguage() is called.
  EXPECT_EQ(i10l.currentLanguage(), "en");
  i10l.updateLanguage();
  // The German pattern "{1}, {0}" swaps the values. The inserted "{1}" must come out as it is, so
  // the filling may not run over its own result.
  EXPECT_EQ(i10l.text("hello", "{1}", 7), "7, {1}") << "a value is never a pattern";
  EXPECT_EQ(i10l.getString("hello", "en"), "Hello,\n{0}");
  EXPECT_EQ(i10l.getString("bye"), "Bye");
  EXPECT_EQ(i10l.getString("Already a text"), "Already a text");
  // Items count from 1; 0 and 3 lie outside the two entries and give empty text.
  EXPECT_EQ(i10l.item("kinds", 2) + i10l.item("kinds", 0) + i10l.item("kinds", 3), "b");
}

TEST_F(Texts, TranslationFilesGoOutAndComeBack) {
  const TemporaryFolder work;
  transform(strings, work.path());
  EXPECT_EQ(readFile(work.path() / "strings.xml"),
            "<string name=\"hello\">Hello,\\n{0}</string>\n<string name=\"bye\">Bye</string>\n"
            "<string name=\"kinds_1\">a</string>\n<string name=\"kinds_2\">b</string>\n"
            "<string name=\"apps_x_title\">X</string>\n");

  // The dash in the file name is dropped to find "de", and the noise line is skipped. The German
  // list has only its second entry, so the first is filled with the English "a"; "apps" has no
  // translation and stays out.
  writeFile(work.path() / "translations/strings_d-e.xml",
            "<string name=\"bye\">Auf\\nbald</string>\nnoise\n<string name=\"kinds_2\">B</string>\n");
  transformBack(strings, work.path());
  EXPECT_EQ(loadFile("de", work.path() / "strings"),
            Json::parse(R"({"hello": "{1}, {0}", "bye": "Auf\nbald", "kinds": ["a", "B"]})"));
}

TEST(LineBreaks, ANumberKeepsToWhatItCountsAndToWhatStandsBeforeIt) {
  // U+00A0 is a space that does not break. Text without spaces gets U+2060 instead, an invisible
  // joiner on both sides of the number. A full stop or an opening bracket after the number ends
  // the binding.
  const std::array<const char*, 2> cases[] = {
      {"0 VP, 5 gold.", "0\u00A0VP,\u00A05\u00A0gold."},
      {"Kition, выпуск: шерсть × 5.", "Kition, выпуск: шерсть\u00A0×\u00A05."},
      {"Kreta loses 12 × wool.", "Kreta loses\u00A012\u00A0×\u00A0wool."},
      {"Byzantium is first player: +1 gold.", "Byzantium is first player:\u00A0+1\u00A0gold."},
      {"You have 9. Choose nearer ports", "You have\u00A09. Choose nearer ports"},
      {"金貨5枚を獲得。", "金貨\u20605\u2060枚を獲得。"},
      {"Turn -3 (Naples)", "Turn\u00A0-3 (Naples)"},
  };
  for (const auto& [line, kept] : cases) EXPECT_EQ(keepNumbersWithWords(line), kept) << line;
}

TEST(LineBreaks, PiecesAreWordsOrLettersOfScriptsThatBreakAnywhere) {
  EXPECT_THAT(unbreakablePieces(" Welcome,  Dido! "), testing::ElementsAre("Welcome,", "Dido!"));
  EXPECT_THAT(unbreakablePieces("ようこそ、Didoさん"),
              testing::ElementsAre("よ", "う", "こ", "そ", "、", "Dido", "さ", "ん"));
  // U+200B allows a break without showing anything; the hyphen gets none.
  EXPECT_EQ(breakAtSlashes("/tmp/a-b"), "/\u200Btmp/\u200Ba-b");
}

}  // namespace
}  // namespace velmora::app
