#include <gtest/gtest.h>

#include "app/line_breaks.h"
#include "app/theme.h"
#include "base/text.h"
#include "game/flow/game_log.h"
#include "harness/world.h"
#include "staged_turn.h"

namespace velmora::game {
namespace {

TEST(GameLog, AGoodsNameOfTwoWordsStaysOnOneLineWithItsCount) {
  harness::World world;
  for (const char* language : {"en", "de", "ru", "fr", "ja", "th", "hi"}) {
    harness::Device& device = world.addDevice({.facts = {.language = language, .country = "ES"}});
    const app::I10l& i10l = device.core().i10l;
    // Plain cloth and the dyed ones are two words in some languages; in others a name of many letters
    // could break anywhere.
    for (int good = 3; good <= 14; ++good) {
      const std::string name = i10l.item("prodName", good);
      for (const char* key : {"produced", "used", "lost"}) {
        const std::string line = app::keepNumbersWithWords(GameLog::compose(i10l, key, "Naples", 1, name));
        const platform::Text shown = device.stage.sceneLayer().text(line);
        // From the narrow log column to the wide one.
        for (double width = 200; width <= 300; width += 4) {
          shown.setStyle(
              {.font = theme::chatFontName, .size = theme::messageTextFontSize - 4, .width = width});
          const std::vector<std::string> lines = shown.lines();
          const bool whole = std::ranges::any_of(lines, [&](const std::string& each) {
            return replaceAll(replaceAll(each, "\u2060", ""), "\u00A0", " ").find(name) != std::string::npos;
          });
          EXPECT_TRUE(whole) << language << " at " << width << ": " << line;
        }
        shown.remove();
      }
    }
    device.kill();
  }
}

}  // namespace
}  // namespace velmora::game

namespace velmora::game {
namespace {

using Hires = StagedTurn;

TEST_F(Hires, AWorkerKindWithinALogLineIsWrittenAsTheLanguageWritesItThere) {
  struct Case {
    int language;
    const char* line;
  };
  // Russian writes the kinds in lower case within a sentence; German keeps the capital of its nouns.
  for (const auto& [language, line] : {Case{14, "нанят фермер"}, Case{2, "wirbt an: Bauer"}}) {
    device.core().state.userDefinedLanguageIndex = language;
    device.core().i10l.updateLanguage();
    stage(rules::TurnStep::Picking);
    receive(rules::WorkerSelected{kNeighbour, Kind::FARMER});
    driver.advance(2s);
    EXPECT_TRUE(driver.seesText(line)) << line;
  }
}

}  // namespace
}  // namespace velmora::game
