// Fuzzes the rules data that a server pushes. The input is the table. One that is accepted must be safe for
// the screens to index with, and must play: on a server that holds it too, and against the built-in engine.
#include "base/files.h"
#include "fuzzer.h"
#include "rules/codec/messages_json.h"
#include "rules/codec/rules_data_json.h"
#include "sim/match.h"

namespace {

using namespace velmora;
using namespace velmora::rules;

constexpr int kTurnsPlayed = 4;

void checkLookUps(const RulesData& rules) {
  for (const Seat seat : kSeats) expect(isPlainFileName(rules.locations[seat].city), "a city's file name");
  for (const GP position : kPositions) expect(rules.GP2IMIndex[position] >= 1, "a good's frame");
  for (const GP good : kGoods) expect(rules.getProductMetaDataFromId(good)->id == good, "a good's row");
  for (const std::vector<Tile>& tiles : gameTiles(rules, true)) {
    for (const Tile& tile : tiles) {
      expect(rules.tile(tile.ref()) == tile && exists(tile.req.value_or(tile.ref())), "a tile's row");
      expect(tile.type != Kind::SEAMAN || cargoCapacity(rules, {.id = tile.id}) <= kCargoSlots,
             "a ship's hold");
    }
  }
}

/// A message that its own reader refuses would leave a real game waiting for ever.
void playOpening(const RulesData& engineRules, const RulesData& deviceRules, const sim::Setup& setup) {
  sim::Match match(
      engineRules, deviceRules, setup,
      {.in = [](const TurnData& move) { expect(decodeTurnData(encodeTurnData(move)) == move, "a move"); },
       .out =
           [](const GameData& data) { expect(decodeGameData(encodeGameData(data)) == data, "game data"); }});
  for (int turn = 0; turn < kTurnsPlayed && match.playTurn(); ++turn) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(data, data + size);
  const auto table = parseJson(text);
  if (!table) return 0;

  const RulesData builtIn = consts_nevix();
  RulesData pushed = builtIn;
  if (!mergeRulesData(pushed, *table)) {
    expect(pushed == builtIn, "a refused table changes nothing");
    return 0;
  }
  if (pushed == builtIn) return 0;
  checkLookUps(pushed);

  Random random(std::hash<std::string>()(text));
  const int seats = random.between(pushed.minNumPlayers, pushed.maxNumPlayers);
  const sim::Setup setup = sim::drawSetup(seats, /*extendedRules=*/random.between(0, 1) == 1, random);
  playOpening(random.between(0, 1) == 1 ? pushed : builtIn, pushed, setup);
  return 0;
}
