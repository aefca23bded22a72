/*
 * Checks the text files in two ways: their keys and placeholders as plain JSON, and their look
 * when laid out on a stage. English is held against the keys found by searching the program's
 * source, and the other languages are then held against English. Translation loads English and one
 * language as flat tables; Layout adds a stage set to that language, so the wrapping tests measure
 * real lines. Both suites run once for each supported language. Where a language lacks a text, the
 * layout tests take the English one.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "app/i10l.h"
#include "app/languages.h"
#include "app/line_breaks.h"
#include "app/theme.h"
#include "base/json.h"
#include "base/text.h"
#include "platform/controls/fitted_text.h"
#include "platform/display/stage.h"
#include "platform/system/folders.h"
#include "rules/rules_data.h"

namespace velmora {
namespace {

const Path kResources = platform::findResourceFolder().value_or("res");

/// Every text of a language by its path, such as "/prodName/3".
Json textsOf(std::string_view language) {
  // Flattened keys begin with a slash, which is why the lookups below put "/" before a plain key.
  return loadFile(language, kResources / "strings").flatten();
}

// Collects the first capture group of each match, so a pattern must have one. The set drops
// repeats and order.
std::set<std::string> matchesIn(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// Searches the source folders beside the resource folder, so the tests need the source tree and
// not just the built program.
std::set<std::string> keysNamedInTheSource() {
  // Finds a key passed as the first argument of a call on i10l, i10l_ or i10l(), if a comma or
  // closing bracket follows it directly.
  const std::regex lookedUp(R"re(i10l_?(?:\(\))?\.\w+\("(\w+)"[,)])re");
  // Finds quoted names by their ending alone, for keys that are handed on through other calls:
  // "welcomeLabel" matches after a space or an opening bracket.
  const std::regex namedLikeAText(R"re([( ]"([a-z]\w+(?:HelpTitle|HelpText|FailTitle|Label|Desc))")re");
  std::set<std::string> keys;
  for (const char* folder : {"app", "ui", "services", "lobby", "screens", "game", "shell"}) {
    const Path sources = kResources.parent_path() / "src" / folder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
      const std::string source = readFile(file.path()).value_or("");
      keys.merge(matchesIn(source, lookedUp));
      keys.merge(matchesIn(source, namedLikeAText));
    }
  }
  return keys;
}

TEST(Strings, EnglishHasEveryKeyInUse) {
  std::set<std::string> keys = keysNamedInTheSource();
  // Without this, a search that found no files or matches would leave little to check, and the
  // test would pass for the wrong reason.
  ASSERT_TRUE(keys.contains("welcomeLabel")) << "the search of the source finds nothing";
  keys.insert({"story1", "story2", "story3"});
  // These keys are joined from the tile's name, so the search cannot see them whole:
  // "WalnutExtractMill" also needs "WalnutExtractMillEffect" and "WalnutExtractMillDesc".
  for (const auto& tiles : rules::consts_nevix().tiles) {
    for (const rules::Tile& tile : tiles) keys.insert({tile.name, tile.name + "Effect", tile.name + "Desc"});
  }
  for (const std::string field : {"userName", "userMail", "userPassword"}) {
    keys.insert(
        {field + "MissingTitle", field + "MissingText", field + "InvalidTitle", field + "InvalidText"});
  }
  // Read without flattening, so the keys are compared bare and only at the top level.
  const Json english = loadFile("en", kResources / "strings");
  for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

struct Translation : testing::TestWithParam<app::Language> {
  const Json english = textsOf(app::defaultLanguage);
  const Json texts = textsOf(GetParam().id);
};

TEST_P(Translation, HasTheTextsAndPlaceholdersOfEnglish) {
  // British English may leave out texts. The check below still applies to it: no language may hold
  // a key that English lacks.
  if (GetParam().id != "enGB") {
    for (const auto& entry : english.items()) EXPECT_TRUE(texts.contains(entry.key())) << entry.key();
  }
  // The group takes in the braces, and the results are compared as sets. "{1} of {0}" therefore
  // agrees with "{0}: {1}", while a missing or extra placeholder does not.
  const std::regex placeholder(R"((\{[^}]*\}))");
  for (const auto& entry : texts.items()) {
    // Must come before the lookup: english is const, and reading an absent key of a const table
    // with [] is not defined.
    ASSERT_TRUE(english.contains(entry.key())) << entry.key();
    EXPECT_EQ(matchesIn(entry.value(), placeholder), matchesIn(english[entry.key()], placeholder))
        << entry.key();
  }
}

TEST_P(Translation, LacksNoGlyph) {
  EventLoop loop(EventLoop::Clock::Virtual);
  platform::Stage stage(loop, kResources);
  stage.setLanguage(std::string(app::languageTag(GetParam().id)));
  for (const char* font : {theme::fontName, theme::chatFontName}) {
    for (const auto& entry : texts.items()) {
      const platform::Text text = stage.sceneLayer().text(entry.value(), {.font = font});
      EXPECT_EQ(text.missingGlyphs(), 0) << entry.key() << " in " << font;
      text.remove();
    }
  }
}

TEST_P(Translation, PathsEndTheirNoticesOnALineOfTheirOwn) {
  for (const char* key : {"savedDataDamagedText", "savedDataUnreadableText", "progressNotSavedDiskFull",
                          "progressNotSavedNotWritable", "progressNotSavedOther"}) {
    const std::string path = std::string("/") + key;
    const Json& text = texts.contains(path) ? texts[path] : english[path];
    // The path fills {0}, so it starts a line of its own and nothing follows it. A text that is
    // not a string becomes empty and fails.
    EXPECT_TRUE(asString(text).value_or("").ends_with("\n{0}")) << key;
  }
}

struct Layout : Translation {
  // Runs after the members below are built, so the stage already exists here.
  Layout() { stage.setLanguage(std::string(app::languageTag(GetParam().id))); }

  // Falls back from the language to English, and to the key itself if the value found is not a
  // string.
  std::string text(const char* key) const {
    const std::string path = std::string("/") + key;
    return asString(texts.contains(path) ? texts[path] : english[path]).value_or(key);
  }

  // Must be declared before the stage, which is built with a reference to it and must be destroyed
  // first.
  EventLoop loop{EventLoop::Clock::Virtual};
  platform::Stage stage{loop, kResources};
};

// Compares characters directly, so the bytes of a non-Latin letter are simply no digits.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

/// A line of nothing but numbers, signs, punctuation and spaces.
bool isLoneNumber(std::string line) {
  // These marks take several bytes in UTF-8, each 0x80 or above, and would otherwise pass for
  // letters in the test below.
  for (const char* mark : {"\u00D7", "\u00A0", "\u2060", "\u0964", "\u3002", "\u3001"})
    line = replaceAll(line, mark, "");
  // "+12" counts as a lone number; "12 wool" does not, nor does a line without digits. A remaining
  // byte of 0x80 or above is taken as part of a word.
  return std::ranges::any_of(line, isDigit) && std::ranges::none_of(line, [](char c) {
           return std::isalpha(static_cast<unsigned char>(c)) != 0 || static_cast<unsigned char>(c) >= 0x80;
         });
}

TEST_P(Layout, LogLinesKeepEachNumberWithWhatItCounts) {
  const std::string city = "Alexandria";
  const std::string good = text("dye");
  // Sample lines with short and long numbers, filled in as the language words them.
  const std::vector<std::string> lines{
      app::fillPlaceholders(text("shipTradeLine"), {city, "2", "0", "5", city}),
      app::fillPlaceholders(text("shipTradeLine"), {city, "12", "123", "57", city}) + text("pirateStole"),
      app::fillPlaceholders(text("totalEarned"), {city, "0", "5"}),
      app::fillPlaceholders(text("pierEarned"), {city, "3"}),
      app::fillPlaceholders(text("bidLine"), {city, "12"}),
      app::fillPlaceholders(text("lost"), {city, "1", good}),
      app::fillPlaceholders(text("used"), {city, "2", good}),
      app::fillPlaceholders(text("produced"), {city, "5", good}),
      app::fillPlaceholders(text("pirateSet"), {city, "1"}),
      app::fillPlaceholders(text("turnStarted"), {"28"}),
  };
  constexpr double kSize = theme::messageTextFontSize - 4;
  for (const std::string& line : lines) {
    const platform::Text shown = stage.sceneLayer().text(app::keepNumbersWithWords(line),
                                                         {.font = theme::chatFontName, .size = kSize});
    EXPECT_EQ(shown.missingGlyphs(), 0) << line;
    // From the narrow log column to the wide one.
    for (double width = 200; width <= 300; width += 4) {
      // The same text is laid out anew at 26 widths, since a bad break may show at one width and
      // not at the next.
      shown.setStyle({.font = theme::chatFontName, .size = kSize, .width = width});
      const std::vector<std::string> wrapped = shown.lines();
      for (std::size_t i = 0; i < wrapped.size(); ++i) {
        // Trailing spaces and line ends are cut so that back() is the last visible character.
        std::string each = wrapped[i];
        while (!each.empty() && (each.back() == ' ' || each.back() == '\n')) each.pop_back();
        const bool last = i + 1 == wrapped.size();
        // A number may end a line that goes on with a bracket, as in "ship 1 (Naples)".
        const bool wordFollows = !last && std::isalpha(static_cast<unsigned char>(wrapped[i + 1][0])) != 0;
        EXPECT_FALSE(wordFollows && !each.empty() && isDigit(each.back()))
            << "ends in a number at " << width << ": " << each << " | " << line;
        // A line that did not wrap may be a number alone; once it wraps, no piece may be.
        EXPECT_FALSE(wrapped.size() > 1 && isLoneNumber(each))
            << "a number alone at " << width << ": " << each << " | " << line;
      }
    }
    shown.remove();
  }
}

/// Lines with the longest counts and names of goods, as the log puts them together.
TEST_P(Layout, LogLinesOpenNoLineWithANumberAndFitTheNarrowColumn) {
  const std::string city = "Alexandria";
  std::vector<std::string> lines{
      app::fillPlaceholders(text("fptMove"), {city}),
      app::fillPlaceholders(text("shipTradeLine"), {city, "12", "123", "57", city})};
  // The goods come all from one language: if the first name is missing, English supplies the whole
  // list.
  const Json names = texts.contains("/prodName/0") ? texts : english;
  // Counts up until a number has no name, so a newly added good is covered without a change here.
  for (int good = 0; names.contains("/prodName/" + std::to_string(good)); ++good) {
    const std::string name =
        app::keepWordsTogether(asString(names["/prodName/" + std::to_string(good)]).value());
    for (const char* key : {"lost", "used", "produced"})
      lines.push_back(app::fillPlaceholders(text(key), {city, "12", name}));
  }
  // The narrow log column, 240 wide, less its margins.
  constexpr double kNarrowLine = 216;
  constexpr double kSize = theme::messageTextFontSize - 4;
  // Looks past word joiners, which have no width, and past one sign: "+5" and "-12 gold" open with
  // a number, "(5" does not.
  const auto opensWithANumber = [](std::string line) {
    line = replaceAll(line, "\u2060", "");
    if (!line.empty() && (line[0] == '+' || line[0] == '-')) line.erase(0, 1);
    return !line.empty() && isDigit(line[0]);
  };
  for (const std::string& line : lines) {
    const std::string kept = app::keepNumbersWithWords(line);
    const platform::Text shown = stage.sceneLayer().text(kept);
    for (double width = kNarrowLine; width <= 300; width += 4) {
      // As the log sets it: smaller where a piece would not fit, though still with digits of 10 px in
      // the smallest window.
      shown.setStyle({.font = theme::chatFontName, .size = kSize, .width = width});
      platform::shrinkToKeepPieces(shown, 15);
      EXPECT_FALSE(shown.breaksAPiece()) << "at " << width << ": " << line;
      const std::vector<std::string> wrapped = shown.lines();
      // Starts at the second piece, because the line itself may begin with a number.
      for (std::size_t i = 1; i < wrapped.size(); ++i)
        EXPECT_FALSE(opensWithANumber(wrapped[i])) << "at " << width << ": " << wrapped[i] << " | " << line;
    }
    shown.remove();
  }
}

/// "XP: 0" beside the language's own words, as on the profile and in the standings.
TEST_P(Layout, DigitsAndLatinLettersTakeTheFaceOfTheLanguage) {
  const std::string turn = app::fillPlaceholders(text("turnStarted"), {"28"});
  const std::string latin = "XP: 0";
  for (const char* font : {theme::fontName, theme::chatFontName}) {
    const platform::Text words = stage.sceneLayer().text(turn, {.font = font});
    const platform::Text mixed = stage.sceneLayer().text(latin, {.font = font});
    const std::string wordsFace = words.faceAt(0);
    // Compares the face of the 0 in "XP: 0" with that of the 2 in "28", so digits look alike
    // beside Latin letters and beside the language's words.
    EXPECT_EQ(mixed.faceAt(latin.find('0')), words.faceAt(turn.find("28"))) << font;
    // Only a language whose own words begin in Kaushan Script may show the Latin letters in it.
    if (wordsFace != "Kaushan Script") {
      EXPECT_NE(mixed.faceAt(0), "Kaushan Script") << font;
    }
  }
}

// The language id becomes part of the test's name, so it must be unique and hold just letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Strings, Translation, testing::ValuesIn(app::supportLangs),
                         [](const auto& test) { return std::string(test.param.id); });
// Layout needs its own list of languages; deriving from Translation neither passes on that suite's
// list nor runs its tests again.
INSTANTIATE_TEST_SUITE_P(Strings, Layout, testing::ValuesIn(app::supportLangs),
                         [](const auto& test) { return std::string(test.param.id); });

}  // namespace
}  // namespace velmora
