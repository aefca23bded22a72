/*
 * Turns the rules data into one JSON table and builds it back from such a table, refusing values
 * that the game could not be played with. Setting tables pair each key with a field and a range,
 * so writing and reading walk the same rows. Reading checks each value alone first and then, once
 * everything is filled in, the conditions that span several tables. A merge encodes the current
 * rules, lays the pushed keys over them and reads the result as a whole, so pushed and kept values
 * are checked together. The readers throw `Malformed`, and the merge turns that into a false
 * result.
 */
#include "rules/codec/rules_data_json.h"

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "base/files.h"
#include "rules/codec/tiles_json.h"
#include "rules/codec/vocabulary_json.h"
#include "rules/codec/wire.h"

namespace velmora::rules {
namespace {

using namespace wire;

constexpr int kMaxVersion = std::numeric_limits<int>::max();
constexpr int kMaxSetting = 10'000;
constexpr int kMaxPrice = 1000;
constexpr int kMaxTokensPerSeat = 100;
constexpr int kMaxSeats = static_cast<int>(kSeats.size());
constexpr int kGoodsSheetFrames = 15;

/// A number of the table, with the range in which the game can be played.
template <class Record, class Number>
struct Setting {
  // Key of the value in the table; `putSettings` writes it and `readSettings` looks it up.
  const char* key;
  Number Record::*field;
  // Both bounds are allowed values. A row that gives none takes 0 to 10000, as `startGold` does,
  // while `vpPerPlayer` raises only the lower one to 1.
  Number lowest = 0;
  Number highest = kMaxSetting;
};

constexpr Setting<RulesData, int> kWholeSettings[] = {
    {"version", &RulesData::version, 0, kMaxVersion},
    {"clientMinBuild", &RulesData::clientMinBuild, 0, kMaxVersion},
    {"startGold", &RulesData::startGold},
    {"goldPerPlayer", &RulesData::goldPerPlayer},
    {"vpPerPlayer", &RulesData::vpPerPlayer, 1},
    {"pirateVPPerPlayer", &RulesData::pirateVPPerPlayer, 1},
    {"maxNumPlayers", &RulesData::maxNumPlayers, 2, kMaxSeats},
    {"minNumPlayers", &RulesData::minNumPlayers, 2, kMaxSeats},
    {"AI_FGFocusTurnStartMin", &RulesData::AI_FGFocusTurnStartMin},
    {"AI_FGFocusTurnStartMax", &RulesData::AI_FGFocusTurnStartMax},
    {"AI_GoldSumMinAfter", &RulesData::AI_GoldSumMinAfter},
    {"AI_GoldSumMinBefore", &RulesData::AI_GoldSumMinBefore},
    {"AI_ExpectedNumOfTurns", &RulesData::AI_ExpectedNumOfTurns},
    {"AI_WoolPrefMin", &RulesData::AI_WoolPrefMin},
    {"AI_WoolPrefMax", &RulesData::AI_WoolPrefMax},
    {"AI_ClothProdReserveAbsMin", &RulesData::AI_ClothProdReserveAbsMin},
    {"AI_VPRatioRemainingTurnsMin", &RulesData::AI_VPRatioRemainingTurnsMin, 1},
    {"AI_VPRatioTurnsNumberMin", &RulesData::AI_VPRatioTurnsNumberMin},
};

// The ranges are doubles here, so fractions are read. The two rows with an upper bound of 1 are
// shares of a whole.
constexpr Setting<RulesData, double> kFactors[] = {
    {"defaultPplAllocFactor", &RulesData::defaultPplAllocFactor},
    {"AI_SpendRatio", &RulesData::AI_SpendRatio, 0, 1},
    {"AI_ClothProdReserveShare", &RulesData::AI_ClothProdReserveShare, 0, 1},
    {"AI_VPRatioTurnsFactor", &RulesData::AI_VPRatioTurnsFactor},
};

// These live in their own object under `AIWeights`. No row sets a range, so a negative weight is
// refused.
constexpr Setting<BuildWeights, double> kWeights[] = {
    {"W_ADD_PROD_CAPACITY", &BuildWeights::W_ADD_PROD_CAPACITY},
    {"W_MUL_PROD_DEPEND", &BuildWeights::W_MUL_PROD_DEPEND},
    {"W_MUL_STORAGE", &BuildWeights::W_MUL_STORAGE},
    {"W_MUL_UNEMP", &BuildWeights::W_MUL_UNEMP},
    {"W_MUL_SHIP", &BuildWeights::W_MUL_SHIP},
    {"W_ADD_LAND_PREF", &BuildWeights::W_ADD_LAND_PREF},
    {"W_MUL_HAVE_WORKER", &BuildWeights::W_MUL_HAVE_WORKER},
    {"W_ADD_EXT_PROD", &BuildWeights::W_ADD_EXT_PROD},
    {"W_MUL_GOLD_INCENT", &BuildWeights::W_MUL_GOLD_INCENT},
    {"W_MUL_PROD_SHIP", &BuildWeights::W_MUL_PROD_SHIP},
    {"W_REQ_DEPENDS", &BuildWeights::W_REQ_DEPENDS},
    {"W_FG_FOCUS", &BuildWeights::W_FG_FOCUS},
    {"W_MBATH_MFG_FACTOR", &BuildWeights::W_MBATH_MFG_FACTOR},
    {"W_HARBOR_FACTOR", &BuildWeights::W_HARBOR_FACTOR},
    {"W_INDICES_FACTOR", &BuildWeights::W_INDICES_FACTOR},
    {"W_VALUE_FACTOR", &BuildWeights::W_VALUE_FACTOR},
};

/// A city's symbol on the map stands on the board; so does its whole card, which `citiesAreApart` checks.
constexpr Setting<Location, double> kCoordinates[] = {
    {"x", &Location::x, 0, kBoard.width},
    {"y", &Location::y, 0, kBoard.height},
    {"rx", &Location::rx, 0, kBoard.width},
    {"ry", &Location::ry, 0, kBoard.height},
};

int readBetween(const Json& value, int lowest, int highest) {
  return readInt(value, lowest, highest);
}

// NaN fails both comparisons, so it is refused like a number out of range.
double readBetween(const Json& value, double lowest, double highest) {
  const double read = required(asNumber(value));
  require(read >= lowest && read <= highest);
  return read;
}

template <class Number>
auto between(Number lowest, Number highest) {
  return [=](const Json& value) { return readBetween(value, lowest, highest); };
}

template <class Record, class Settings>
void putSettings(Json& table, const Record& record, const Settings& settings) {
  for (const auto& setting : settings) table[setting.key] = record.*setting.field;
}

template <class Record, class Settings>
void readSettings(const Json& table, Record& record, const Settings& settings) {
  for (const auto& setting : settings) {
    record.*setting.field = readBetween(member(table, setting.key), setting.lowest, setting.highest);
  }
}

Json writeLocation(const Location& location) {
  Json row = {{"city", location.city}, {"bgColor", location.bgColor}};
  putSettings(row, location, kCoordinates);
  return row;
}

Location readLocation(const Json& row) {
  Location location{.city = readText(member(row, "city"))};
  // The city's name becomes part of a file name, so a name with a path in it must not get through.
  require(isPlainFileName(location.city));
  readEach(member(row, "bgColor"), location.bgColor, between(0.0, 1.0));
  readSettings(row, location, kCoordinates);
  return location;
}

Json writeProduct(const Product& product) {
  return {{"id", number(product.id)}, {"pt", number(typeOf(product.id))}, {"price", product.price}};
}

Product readProduct(const Json& row) {
  const GP good = readGood(member(row, "id"));
  // The type follows from the good, so `pt` carries nothing new. It must still match, or the table
  // would contradict this build's own grouping of goods.
  require(asInt(member(row, "pt")) == number(typeOf(good)));
  return {good, readInt(member(row, "price"), 0, kMaxPrice)};
}

// Accepts a list shorter than the number of seaman tiles, even an empty one.
// `everyGameHasStartShips` later demands the full length where it matters.
std::vector<int> readShipSupply(const Json& row) {
  return readList(row, static_cast<std::size_t>(kTileCount[Kind::SEAMAN]), between(0, kMaxSetting));
}

std::vector<GP> readInputs(const Json& list) {
  return readList(list, kGoods.size(), readGood);
}

template <class Goods>
bool namesNoGoodTwice(const Goods& goods) {
  // A set drops repeats, so a list such as FG1, WOOL, FG1 gives 2 against 3 and fails. An empty
  // list passes.
  return std::set<GP>(goods.begin(), goods.end()).size() == goods.size();
}

bool goodsTablesAgree(const RulesData& rules) {
  // The range check lets an index of 0 through, but a good needs a product, so 0 is refused here.
  // That test stands before the lookup, whose result is dereferenced at once. The product found
  // must also name the same good, which catches an index that points at another good's row.
  return namesNoGoodTwice(rules.produceOrder) && std::ranges::all_of(kGoods, [&](GP good) {
           return rules.GP2ProdIndex[good] > 0 && rules.getProductMetaDataFromId(good)->id == good &&
                  namesNoGoodTwice(rules.DependGP[good]);
         });
}

/// Every seat starts with a small or a medium ship from its supply.
bool everyGameHasStartShips(const RulesData& rules) {
  const auto& rows = rules.allowedShipNumByIndexByPlayerNum;
  // The first row is exempt and may be empty. In the others the length is tested before the first
  // two numbers are read, so a short list is never indexed. A row starting 0, 2 passes, and one
  // starting 0, 0 fails whatever follows.
  return std::all_of(rows.begin() + 1, rows.end(), [](const std::vector<int>& ships) {
    return std::ssize(ships) == kTileCount[Kind::SEAMAN] && ships[0] + ships[1] > 0;
  });
}

// Equal ends are allowed. A pushed table may hold just one end of a pair: a minimum of 4 players
// laid over a maximum of 3 is in range by itself and fails only here.
bool rangesAreInOrder(const RulesData& rules) {
  return rules.minNumPlayers <= rules.maxNumPlayers && rules.AI_WoolPrefMin <= rules.AI_WoolPrefMax &&
         rules.AI_FGFocusTurnStartMin <= rules.AI_FGFocusTurnStartMax;
}

bool overlap(const Rect& one, const Rect& other) {
  // The comparisons are strict, so cards that only touch do not overlap: one ending at 10 and one
  // starting at 10 are apart.
  return one.left < other.right() && other.left < one.right() && one.top < other.bottom() &&
         other.top < one.bottom();
}

/// Every city's whole card lies on the board and covers no other, or a player could neither read nor pick
/// the seat.
bool citiesAreApart(const RulesData& rules) {
  constexpr Rect kWholeBoard{0, 0, kBoard.width, kBoard.height};
  std::vector<Rect> cards;
  for (const Location& city : rules.locations) {
    const Rect card = cityCardArea(city);
    const bool onBoard =
        kWholeBoard.contains({card.left, card.top}) && kWholeBoard.contains({card.right(), card.bottom()});
    // Each card is compared with those accepted before it, which covers every pair once.
    if (!onBoard || std::ranges::any_of(cards, [&](const Rect& other) { return overlap(card, other); })) {
      return false;
    }
    cards.push_back(card);
  }
  return true;
}

RulesData readRulesData(const Json& table) {
  // `readEach` compares a list's length with the member that it fills, so the lengths in a fresh
  // `RulesData` decide how many entries the table must have.
  RulesData rules;
  readSettings(table, rules, kWholeSettings);
  readSettings(table, rules, kFactors);
  readSettings(member(table, "AIWeights"), rules.AIWeights, kWeights);
  readEach(member(table, "maxPPl"), rules.maxPPl, between(0, kMaxTokensPerSeat));
  readEach(member(table, "pirateAppearanceTable"), rules.pirateAppearanceTable, between(0, kMaxSetting));
  readEach(member(table, "allowedShipNumByIndexByPlayerNum"), rules.allowedShipNumByIndexByPlayerNum,
           readShipSupply);
  readEach(member(table, "locations"), rules.locations, readLocation);
  readEach(member(table, "products"), rules.products, readProduct);
  readEach(member(table, "GP2ProdIndex"), rules.GP2ProdIndex, between(0, static_cast<int>(kGoods.size())));
  readEach(member(table, "GP2IMIndex"), rules.GP2IMIndex, between(1, kGoodsSheetFrames));
  readEach(member(table, "DependGP"), rules.DependGP, readInputs);
  readEach(member(table, "produceOrder"), rules.produceOrder, readGood);
  rules.tiles = readTiles(member(table, "tiles"));
  // These conditions compare values from different keys, so they can only be tested after the last
  // one is read.
  require(goodsTablesAgree(rules) && everyGameHasStartShips(rules) && rangesAreInOrder(rules) &&
          citiesAreApart(rules));
  return rules;
}

}  // namespace

Json encodeRulesData(const RulesData& rules) {
  Json table = Json::object();
  putSettings(table, rules, kWholeSettings);
  putSettings(table, rules, kFactors);
  // The index creates `AIWeights` as null, and the first key written to it makes it an object.
  putSettings(table["AIWeights"], rules.AIWeights, kWeights);
  table["maxPPl"] = writeNumbers(rules.maxPPl);
  table["pirateAppearanceTable"] = writeNumbers(rules.pirateAppearanceTable);
  table["allowedShipNumByIndexByPlayerNum"] =
      writeEach(rules.allowedShipNumByIndexByPlayerNum, writeNumbers<std::vector<int>>);
  table["locations"] = writeEach(rules.locations, writeLocation);
  table["products"] = writeEach(rules.products, writeProduct);
  table["GP2ProdIndex"] = writeNumbers(rules.GP2ProdIndex);
  table["GP2IMIndex"] = writeNumbers(rules.GP2IMIndex);
  table["DependGP"] = writeEach(rules.DependGP, writeNumbers<std::vector<GP>>);
  table["produceOrder"] = writeNumbers(rules.produceOrder);
  table["tiles"] = writeTiles(rules.tiles);
  // The vocabulary goes out with the rules, but `readRulesData` does not read it back.
  table.update(writeVocabulary());
  return table;
}

bool mergeRulesData(RulesData& rules, const Json& pushed) {
  if (!pushed.is_object() || !keepsVocabulary(pushed)) return false;
  Json table = encodeRulesData(rules);
  // Replaces whole top-level values and does not merge inside them. Pushing `AIWeights` with one
  // weight drops the others, so the read fails and nothing changes. A nested table or list must
  // therefore be pushed complete.
  table.update(pushed);
  const std::optional<RulesData> merged = tryRead(table, readRulesData);
  // The rules are assigned only after the complete table has been read and checked, so a refused
  // push leaves them as they were.
  if (merged) rules = *merged;
  return merged.has_value();
}

}  // namespace velmora::rules
