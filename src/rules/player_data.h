/// A seat's game record, its start values, and the small questions that everyone asks of it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "rules/rules_data.h"
#include "rules/types.h"

namespace velmora::rules {

/// One unit of a good in each used slot.
using Cargo = std::array<std::optional<GP>, kCargoSlots>;

/// One facility cell. The fields from `target` on have a meaning only in a ship cell.
struct FacilitySlot {
  int id = 0;  ///< The tile in the cell; 0 when it is empty.
  int workers = 0;
  std::optional<Seat> target{};
  Seat home{1};
  Cargo cargo{};
  std::optional<int> expectedValue{};  ///< What a computer player hopes that the cargo will earn.

  bool built() const { return id != 0; }
  bool operator==(const FacilitySlot&) const = default;
};

struct PlayerData {
  /// How many more of each tile the seat may build, by kind and tile id.
  FacilityTable<Table<int, int, kTileCount[Kind::BUILDER]>> supply;
  std::array<FacilitySlot, kTownCells> town;
  std::array<FacilitySlot, kFarmCells> farms;
  std::array<FacilitySlot, kShipCells> ships;

  Stock stock;
  TypeTable<int> storage;         ///< The most units it may keep, under the extended rules.
  GoodsTable<int> production;     ///< Units a turn; FG1 holds what the five finished goods share.
  GoodsTable<int> bonusSingular;  ///< Extra units whenever the good is produced.
  TypeTable<int> bonusMulti;      ///< Extra units for each worker producing the type.
  WorkerCounts idle;
  int idleCap = 0;  ///< How many idle workers it may keep between turns.

  int shipTravelCostBonus = 0;
  int shipTradeBonus = 0;
  int incomingShipTradeBonus = 0;
  int shipSingleProductTradeBonus = 0;

  int payout = 0;  ///< The price of the tile bought this turn, which the bank is owed.

  int& gold() { return stock[GP::GOLD]; }
  int gold() const { return stock[GP::GOLD]; }
  int& supplyOf(TileRef tile) { return supply[tile.type][tile.id]; }
  int supplyOf(TileRef tile) const { return supply[tile.type][tile.id]; }

  /// The cells of a kind; none for the pirate.
  std::span<FacilitySlot> facilities(Kind kind);
  std::span<const FacilitySlot> facilities(Kind kind) const;

  bool operator==(const PlayerData&) const = default;
};

/// The record of every seat in play.
using Records = SeatMap<PlayerData>;

inline constexpr TileRef kSheepHerding{Kind::FARMER, 1};

/// What the seat `home` owns at the start of a game of two to eight seats.
PlayerData startRecord(const RulesData& rules, std::size_t seatCount, Seat home);

/// How many of a tile each seat may build in a game of that many seats. For ships this depends on the
/// number of seats, and the ship that a seat starts with is not among them.
int startSupply(const RulesData& rules, std::size_t seatCount, TileRef tile);

/// The seat's cells that hold a tile.
std::vector<std::size_t> getFacilitiesByIndex(const PlayerData& data, TileRef tile);

/// A tile's effect times the workers that the seat has in it.
int getFacilitiesEffectIfExists(const RulesData& rules, const PlayerData& data, TileRef tile);

/// What a paired tile makes: the effect of the weaker half.
int getReqFacilitiesMfgValue(const RulesData& rules, const PlayerData& data, TileRef tile);

/// Brings the field that a tile changes in line, after a worker has joined or left it. Returns the value
/// added or set.
int updateProductionValues(const RulesData& rules, PlayerData& data, TileRef tile, bool removing);

/// The worker places still free in a cell; 0 in an empty cell.
int freePlaces(const RulesData& rules, Kind kind, const FacilitySlot& slot);

/// The worker places still free in all the seat's facilities of a kind.
int freePlaces(const RulesData& rules, const PlayerData& data, Kind kind);

/// How many units the ship in a cell can carry; 0 in an empty cell.
std::size_t cargoCapacity(const RulesData& rules, const FacilitySlot& ship);

bool isEmptyCargo(const Cargo& cargo);

/// Whether a cell holds a ship with its seaman.
bool isManned(const FacilitySlot& ship);

/// Whether a ship will sail: it has its seaman, a target and cargo.
bool canShip(const FacilitySlot& ship);

/// What the goods in a stock are worth at their base prices.
int goodsValue(const RulesData& rules, const Stock& stock);

}  // namespace velmora::rules
