/// The vocabulary of the rules: seats, goods, worker kinds, phases, and tables indexed by them.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

namespace velmora::rules {

/// A city of the board, `Seat{1}` to `Seat{8}`. "No seat" is an empty optional.
enum class Seat : std::uint8_t {};

/// A kind of worker. The first three are also the kinds of facility: town buildings, farms and ships.
enum class Kind : std::uint8_t { BUILDER = 1, FARMER, SEAMAN, PIRATE };

/// A position in a seat's stock: gold, victory points and the twelve goods. FG are the finished goods.
enum class GP : std::uint8_t {
  GOLD = 1,
  VP,
  FG1,
  FG2,
  FG3,
  FG4,
  FG5,
  CLOTH,
  WOOL,
  DYE1,
  DYE2,
  DYE3,
  DYE4,
  DYE5
};

enum class ProductType : std::uint8_t { WOOL = 1, DYE, CLOTH, FG };
enum class PlayerType : std::uint8_t { Human = 1, AI };
enum class TurnPhase : std::uint8_t {
  WorkerBid = 1,
  BidResults,
  WorkerPick,
  Build,
  PiratePlace,
  Trade,
  Storage,
  Produce
};

/// The level of a line of the game log.
enum class MsgType : std::uint8_t { INFO = 1, IMPORTANT, CRITICAL, USER_MSG };

/// The number, from 1, by which messages, texts and sprite sheets know a seat, a kind or a good.
template <class Key>
constexpr int number(Key key) {
  return static_cast<int>(key);
}

/// The `Count` keys that start at `first`.
template <std::size_t Count, class Key>
constexpr std::array<Key, Count> keysFrom(Key first) {
  std::array<Key, Count> keys{};
  for (std::size_t i = 0; i < Count; ++i) keys[i] = static_cast<Key>(static_cast<std::size_t>(first) + i);
  return keys;
}

inline constexpr auto kSeats = keysFrom<8>(Seat{1});
inline constexpr auto kWorkerKinds = keysFrom<4>(Kind::BUILDER);
inline constexpr auto kFacilityKinds = keysFrom<3>(Kind::BUILDER);
inline constexpr auto kPositions = keysFrom<14>(GP::GOLD);
inline constexpr auto kGoods = keysFrom<12>(GP::FG1);
inline constexpr auto kProductTypes = keysFrom<4>(ProductType::WOOL);

constexpr bool isGood(GP position) {
  return position >= GP::FG1 && position <= GP::DYE5;
}
constexpr bool isFinishedGood(GP position) {
  return position >= GP::FG1 && position <= GP::FG5;
}

/// The product type of one of the twelve goods.
constexpr ProductType typeOf(GP good) {
  if (good == GP::WOOL) return ProductType::WOOL;
  if (good == GP::CLOTH) return ProductType::CLOTH;
  return isFinishedGood(good) ? ProductType::FG : ProductType::DYE;
}

/// The first good of a product type.
constexpr GP leadingGood(ProductType type) {
  if (type == ProductType::WOOL) return GP::WOOL;
  if (type == ProductType::CLOTH) return GP::CLOTH;
  return type == ProductType::FG ? GP::FG1 : GP::DYE1;
}

/// One value for each of the keys 1 to `Count`.
template <class Key, class Value, std::size_t Count>
struct Table {
  std::array<Value, Count> values{};

  constexpr Value& operator[](Key key) { return values[static_cast<std::size_t>(key) - 1]; }
  constexpr const Value& operator[](Key key) const { return values[static_cast<std::size_t>(key) - 1]; }
  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  bool operator==(const Table&) const = default;
};

template <class Value>
using SeatTable = Table<Seat, Value, kSeats.size()>;
template <class Value>
using GoodsTable = Table<GP, Value, kPositions.size()>;
template <class Value>
using TypeTable = Table<ProductType, Value, kProductTypes.size()>;
/// Has no entry for the pirate.
template <class Value>
using FacilityTable = Table<Kind, Value, kFacilityKinds.size()>;
using WorkerCounts = Table<Kind, int, kWorkerKinds.size()>;
using Stock = GoodsTable<int>;

/// Values for some of the seats, in ring order.
template <class Value>
using SeatMap = std::map<Seat, Value>;
using SeatSet = std::set<Seat>;

/// The size of a seat's player card. Cells and cargo slots count from 0 here, from 1 in messages and texts.
inline constexpr std::size_t kTownCells = 12;
inline constexpr std::size_t kFarmCells = 12;
inline constexpr std::size_t kShipCells = 3;
inline constexpr std::size_t kCargoSlots = 6;

/// How many tiles of each kind there are.
inline constexpr FacilityTable<int> kTileCount{{24, 6, 3}};

/// Names a tile by its kind and its id, from 1.
struct TileRef {
  Kind type = Kind::BUILDER;
  int id = 1;
  bool operator==(const TileRef&) const = default;
};

constexpr bool exists(TileRef tile) {
  return tile.type != Kind::PIRATE && tile.id >= 1 && tile.id <= kTileCount[tile.type];
}

/// Names a facility cell of a seat.
struct CellRef {
  Kind type = Kind::BUILDER;
  std::size_t cell = 0;
  bool operator==(const CellRef&) const = default;
};

/// Names a ship on the board.
struct ShipRef {
  Seat owner{1};
  std::size_t cell = 0;
  bool operator==(const ShipRef&) const = default;
};

/// No count in a record or a message lies further from 0 than this, so that sums of counts cannot overflow.
inline constexpr int kMaxCount = 1'000'000;
/// A longer name in a message is cut to this.
inline constexpr std::size_t kMaxNameBytes = 256;
/// The most workers of one kind that an offer or a seat's idle row can hold.
inline constexpr int kMaxWorkers = 1000;
/// The most workers that one facility can hold.
inline constexpr int kMaxPlaces = 8;

constexpr int saturated(std::int64_t count) {
  return static_cast<int>(std::clamp<std::int64_t>(count, -kMaxCount, kMaxCount));
}

/// Changes a count without ever leaving the range of counts.
constexpr void addTo(int& count, std::int64_t amount) {
  count = saturated(count + amount);
}

}  // namespace velmora::rules
