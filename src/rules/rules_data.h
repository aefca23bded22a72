/// The table of constants that defines the game: banks, cities, goods, tiles and the computer player's
/// tuning.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "rules/types.h"

namespace velmora::rules {

/// The board on which `locations` place the cities, in content units from its top left corner.
inline constexpr Size kBoard{1024, 742};
/// The side of a city's square card as the board draws it.
inline constexpr double kCityCardSide = 148;

/// The field of a seat's record that a tile's workers change.
enum class DP : std::uint8_t {
  Storage,
  Mfg,
  UnEmpCap,
  ShipTravelCostBonus,
  ShipTradeBonus,
  IncomingShipTradeBonus,
  ShipSingleProductTradeBonus,
  BonusSingular,
  BonusMulti,
};

/// Whether each worker adds a tile's effect to its field, or the field is set to it.
enum class ET : std::uint8_t { INC = 1, ABS };

/// A kind of town building, farm or ship.
struct Tile {
  Kind type = Kind::BUILDER;
  int id = 0;
  std::string name{};               ///< Also the string key of its display name.
  std::optional<DP> dp{};           ///< Ships have none.
  std::optional<GP> gp{};           ///< The good, where `dp` is a table by good.
  std::optional<ProductType> pt{};  ///< The product type, where `dp` is a table by product type.
  int effect = 0;                   ///< For a ship, its cargo capacity.
  ET et = ET::INC;
  int places = 1;  ///< Worker places.
  int cost = 1;
  int num = 1;                   ///< Each seat's supply at the start.
  std::optional<TileRef> req{};  ///< The other half of a pair.
  bool extendedOnly = false;

  TileRef ref() const { return {type, id}; }
  bool produces() const { return dp == DP::Mfg; }
  bool operator==(const Tile&) const = default;
};

/// For each kind of facility, tiles in id order.
using TileLists = FacilityTable<std::vector<Tile>>;

struct Location {
  std::string city;                 ///< Safe to use in a file name.
  std::array<double, 3> bgColor{};  ///< Red, green and blue from 0 to 1.
  double x = 0, y = 0;              ///< The centre of the city card, on the board.
  double rx = 0, ry = 0;            ///< The city's symbol on the map, on the board.
  bool operator==(const Location&) const = default;
};

/// Where the board draws the city's card. The two rows stand a little further apart than `x` and `y` place
/// them, which uncovers the ports.
Rect cityCardArea(const Location& city);

struct Product {
  GP id = GP::WOOL;
  int price = 0;  ///< In victory points for a finished good, else in gold.
  bool operator==(const Product&) const = default;
};

/// The weights of the computer player's building choice.
struct BuildWeights {
  double W_ADD_PROD_CAPACITY = 3;
  double W_MUL_PROD_DEPEND = 3;
  double W_MUL_STORAGE = 3;
  double W_MUL_UNEMP = 2;
  double W_MUL_SHIP = 12;
  double W_ADD_LAND_PREF = 6;
  double W_MUL_HAVE_WORKER = 30;
  double W_ADD_EXT_PROD = 15;
  double W_MUL_GOLD_INCENT = 2;
  double W_MUL_PROD_SHIP = 2;
  double W_REQ_DEPENDS = 4;
  double W_FG_FOCUS = 5;
  double W_MBATH_MFG_FACTOR = 0.5;
  double W_HARBOR_FACTOR = 0.25;
  double W_INDICES_FACTOR = 0.5;
  double W_VALUE_FACTOR = 1;
  bool operator==(const BuildWeights&) const = default;
};

/// A plain value: get one from `consts_nevix`, and see codec/rules_data_json.h for the table that a server
/// pushes.
struct RulesData {
  int version = 31;
  int clientMinBuild = 31;

  int startGold = 3;
  int goldPerPlayer = 35;
  int vpPerPlayer = 120;
  int pirateVPPerPlayer = 12;
  int maxNumPlayers = 8;
  int minNumPlayers = 2;
  FacilityTable<int> maxPPl{{15, 11, 3}};  ///< Worker tokens put into the pool per seat.
  double defaultPplAllocFactor = 0.5;
  /// By number of seats: the pirate comes in every turn whose number is a multiple of this; 0 is never.
  Table<std::size_t, int, kSeats.size()> pirateAppearanceTable{{0, 4, 3, 3, 3, 2, 2, 2}};
  /// By number of seats: each seat's supply of small, medium and large ships.
  Table<std::size_t, std::vector<int>, kSeats.size()> allowedShipNumByIndexByPlayerNum;

  SeatTable<Location> locations;
  std::array<Product, kGoods.size()> products;  ///< In trade order.
  GoodsTable<int> GP2ProdIndex;          ///< The row of `products`, from 1; 0 for gold and victory points.
  GoodsTable<int> GP2IMIndex;            ///< The frame in the goods image sheet, from 1.
  GoodsTable<std::vector<GP>> DependGP;  ///< One unit of each input makes one unit of the good.
  std::array<GP, kGoods.size()> produceOrder{};
  TileLists tiles;

  double AI_SpendRatio = 0.2;
  int AI_FGFocusTurnStartMin = 12;
  int AI_FGFocusTurnStartMax = 18;
  int AI_GoldSumMinAfter = 10;
  int AI_GoldSumMinBefore = 20;
  int AI_ExpectedNumOfTurns = 25;
  int AI_WoolPrefMin = 1;
  int AI_WoolPrefMax = 6;
  double AI_ClothProdReserveShare = 0.35;
  int AI_ClothProdReserveAbsMin = 6;
  int AI_VPRatioRemainingTurnsMin = 5;
  int AI_VPRatioTurnsNumberMin = 5;
  double AI_VPRatioTurnsFactor = 0.5;
  BuildWeights AIWeights;

  /// The row of a tile that `exists`.
  const Tile& tile(TileRef ref) const { return tiles[ref.type][static_cast<std::size_t>(ref.id - 1)]; }

  /// The row of `products` for a good; null for gold and victory points.
  const Product* getProductMetaDataFromId(GP position) const {
    return isGood(position) ? &products[static_cast<std::size_t>(GP2ProdIndex[position] - 1)] : nullptr;
  }

  /// The base price of a good; 0 for gold and victory points.
  int price(GP position) const {
    const Product* product = getProductMetaDataFromId(position);
    return product != nullptr ? product->price : 0;
  }

  bool operator==(const RulesData&) const = default;
};

/// The rules that this build plays by.
RulesData consts_nevix();

/// The tiles that may be built in a game. Look a built tile up with `RulesData::tile`, not by its place here.
TileLists gameTiles(const RulesData& rules, bool extendedRules);

}  // namespace velmora::rules
