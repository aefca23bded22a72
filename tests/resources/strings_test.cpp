#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "app/languages.h"
#include "app/theme.h"
#include "base/json.h"
#include "platform/display/stage.h"
#include "platform/system/folders.h"
#include "rules/rules_data.h"

namespace velmora {
namespace {

const Path kResources = platform::findResourceFolder().value_or("res");

/// Every text of a language by its path, such as "/prodName/3".
Json textsOf(std::string_view language) {
  return loadFile(language, kResources / "strings").flatten();
}

std::set<std::string> matchesIn(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

std::set<std::string> keysNamedInTheSource() {
  const std::regex lookedUp(R"re(i10l_?(?:\(\))?\.\w+\("(\w+)"[,)])re");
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
  ASSERT_TRUE(keys.contains("welcomeLabel")) << "the search of the source finds nothing";
  keys.insert({"story1", "story2", "story3"});
  for (const auto& tiles : rules::consts_nevix().tiles) {
    for (const rules::Tile& tile : tiles) keys.insert({tile.name, tile.name + "Effect", tile.name + "Desc"});
  }
  for (const std::string field : {"userName", "userMail", "userPassword"}) {
    keys.insert(
        {field + "MissingTitle", field + "MissingText", field + "InvalidTitle", field + "InvalidText"});
  }
  const Json english = loadFile("en", kResources / "strings");
  for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

struct Translation : testing::TestWithParam<app::Language> {
  const Json english = textsOf(app::defaultLanguage);
  const Json texts = textsOf(GetParam().id);
};

TEST_P(Translation, HasTheTextsAndPlaceholdersOfEnglish) {
  if (GetParam().id != "enGB") {
    for (const auto& entry : english.items()) EXPECT_TRUE(texts.contains(entry.key())) << entry.key();
  }
  const std::regex placeholder(R"((\{[^}]*\}))");
  for (const auto& entry : texts.items()) {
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

INSTANTIATE_TEST_SUITE_P(Strings, Translation, testing::ValuesIn(app::supportLangs),
                         [](const auto& test) { return std::string(test.param.id); });

}  // namespace
}  // namespace velmora
