/// The messages by which the engine tells every device what happens in a turn.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rules/player_data.h"
#include "rules/types.h"

namespace velmora::rules {

enum class GameDataType : std::uint16_t {
  NewTurn = 10,
  BidReceived = 20,
  BidResults = 30,
  WorkerSelected = 40,
  SelectWorker = 50,
  BuildResults = 60,
  PiratePlaced = 70,
  TradeResults = 80,
  PostTradeResults = 90,
  StorageResults = 100,
  WorkerLimitResults = 110,
  ProduceResults = 120,
  TurnPhase = 130,
  GameDone = 140,
  GameState = 1000,
};

/// The workers drawn for a turn, the pirate among them.
struct WorkerOffer {
  WorkerCounts offered;
  int picksMade = 0;

  int total() const;
  bool hasPirate() const { return offered[Kind::PIRATE] > 0; }
  bool operator==(const WorkerOffer&) const = default;
};

/// What every turn opens with.
struct TurnStart {
  int turn = 0;
  int fptInd = 1;  ///< The first player's place in the ring, from 1.
  Seat fptLoc{1};  ///< The first player.
  WorkerOffer w;
  int qwn = 0;  ///< Worker tokens left in the pool.
  bool operator==(const TurnStart&) const = default;
};

struct Banks {
  int goldBank = 0;
  int vpBank = 0;
  int pirateVP = 0;        ///< The pirate's haul.
  int pirateTargetVP = 0;  ///< The haul that ends the game.
  bool operator==(const Banks&) const = default;
};

struct NewTurn {
  static constexpr auto kType = GameDataType::NewTurn;
  TurnStart start;
  Banks banks;
  Records players;  ///< Empty after the first turn.
  bool operator==(const NewTurn&) const = default;
};

struct BidReceived {
  static constexpr auto kType = GameDataType::BidReceived;
  Seat locIndex{1};
  bool operator==(const BidReceived&) const = default;
};

struct BidEntry {
  int pLen = 0;  ///< How many places after the first player the seat sits.
  Seat pLoc{1};
  int bid = 0;
  bool operator==(const BidEntry&) const = default;
};

struct BidResults {
  static constexpr auto kType = GameDataType::BidResults;
  std::vector<BidEntry> list;  ///< In pick order.
  bool operator==(const BidResults&) const = default;
};

struct SelectWorker {
  static constexpr auto kType = GameDataType::SelectWorker;
  Seat locIndex{1};
  int posInBid = 1;
  int currRound = 1;
  bool operator==(const SelectWorker&) const = default;
};

struct WorkerSelected {
  static constexpr auto kType = GameDataType::WorkerSelected;
  Seat locIndex{1};
  Kind workerType = Kind::BUILDER;
  bool operator==(const WorkerSelected&) const = default;
};

/// The "TurnPhase" message: the build phase or the pirate's phase begins.
struct PhaseStarted {
  static constexpr auto kType = GameDataType::TurnPhase;
  TurnPhase phase = TurnPhase::Build;
  bool operator==(const PhaseStarted&) const = default;
};

/// What one voyage earned.
struct ShipResult {
  Seat target{1};
  int vp = 0;
  int gold = 0;
  std::optional<int> expectedValue{};
  bool operator==(const ShipResult&) const = default;
};

/// A seat's voyages by ship cell.
using ShipResults = std::map<std::size_t, ShipResult>;

struct TradeResults {
  static constexpr auto kType = GameDataType::TradeResults;
  SeatMap<ShipResults> tradeResults;  ///< Every seat in play has an entry.
  SeatMap<int> portEarnedGold;
  SeatMap<int> portEarnedVP;

  /// Null for a ship that did not sail.
  const ShipResult* find(ShipRef ship) const;
  bool operator==(const TradeResults&) const = default;
};

/// The turn's record once every seat has built.
struct BuildResults {
  static constexpr auto kType = GameDataType::BuildResults;
  TurnStart start;
  Records players;
  std::vector<BidEntry> bidResults;
  int selectWorkerCurrPlayerIndex = 1;
  int selectWorkerCurrRound = 1;
  SeatMap<int> portEarnedGold;  ///< Still the previous turn's.
  SeatMap<int> portEarnedVP;    ///< Still the previous turn's.
  bool operator==(const BuildResults&) const = default;
};

struct PiratePlaced {
  static constexpr auto kType = GameDataType::PiratePlaced;
  ShipRef ship;  ///< Its cell may hold no ship.
  bool operator==(const PiratePlaced&) const = default;
};

struct PirateTrack {
  int vp = 0;
  int target = 0;
  bool operator==(const PirateTrack&) const = default;
};

struct PostTradeResults {
  static constexpr auto kType = GameDataType::PostTradeResults;
  PirateTrack pirateRes;
  bool operator==(const PostTradeResults&) const = default;
};

struct StorageResults {
  static constexpr auto kType = GameDataType::StorageResults;
  SeatMap<Stock> stocks;  ///< What each seat keeps.
  bool operator==(const StorageResults&) const = default;
};

struct WorkerLimitResults {
  static constexpr auto kType = GameDataType::WorkerLimitResults;
  SeatMap<WorkerCounts> idle;  ///< Whom each seat keeps.
  bool operator==(const WorkerLimitResults&) const = default;
};

struct Production {
  Stock made;
  Stock used;
  bool operator==(const Production&) const = default;
};

struct ProduceResults {
  static constexpr auto kType = GameDataType::ProduceResults;
  SeatMap<Production> res;
  int vpBank = 0;
  bool operator==(const ProduceResults&) const = default;
};

struct RankingEntry {
  std::optional<std::string> name;  ///< None when nobody holds the seat any more.
  Seat locIndex{1};
  int vp = 0;
  int gold = 0;
  int prodSum = 0;  ///< The value of its goods.
  bool operator==(const RankingEntry&) const = default;
};

struct GameDone {
  static constexpr auto kType = GameDataType::GameDone;
  std::vector<RankingEntry> list;  ///< Best first; empty when the game was ended on request.
  bool operator==(const GameDone&) const = default;
};

/// How far a turn has got, by the last message that moved it on.
enum class TurnStep : std::uint8_t {
  NotStarted,
  Bidding,
  Picking,
  Building,
  Built,
  Traded,
  PlacingPirate,
  PirateAboard,
  Credited,
  Stored,
  WorkersLimited,
  Produced,
  GameOver,
};

/// The moves that the engine waits for at one moment of a game.
struct AwaitedMoves {
  int turn = 0;
  TurnStep step = TurnStep::NotStarted;
  int picksMade = 0;
  SeatSet seats;
  bool operator==(const AwaitedMoves&) const = default;
};

/// The values of the top bar. One that no message has set yet is empty, and the bar shows its starting value.
struct TopBar {
  int turn = 0;
  int workersLeft = 0;
  std::optional<int> vpBank;
  std::optional<PirateTrack> pirate;
  bool operator==(const TopBar&) const = default;
};

/// What a device needs beyond the records to take a turn up in the middle.
struct TurnDetail {
  TurnStep step = TurnStep::NotStarted;
  SeatSet awaited;  ///< The seats that still owe their move in this step.
  std::vector<BidEntry> bidResults;
  std::optional<SelectWorker> picker;  ///< The latest call to pick.
  std::vector<WorkerSelected> picks;
  bool operator==(const TurnDetail&) const = default;
};

/// What the trade has taken out of the holds of the ships that sailed, by owner and ship cell.
using SailedCargo = SeatMap<std::map<std::size_t, Cargo>>;

/// Brings a device that rejoins up to date.
///
/// `players` are the engine's record of the turn, which is not what the devices hold: it starts from the
/// records of NewTurn, so the devices' first player's gold, paid bids and picked workers are not in it; a
/// seat's build record replaces its record as it comes; and the trade pays at once, where the devices wait
/// for PostTradeResults. The other fields let a device rebuild its records from it.
struct GameState {
  static constexpr auto kType = GameDataType::GameState;
  TurnStart start;
  Banks banks;
  Records players;
  TurnPhase phase = TurnPhase::WorkerBid;
  TradeResults trade;  ///< Before the trade, only the previous turn's port earnings.
  std::optional<ShipRef> pirateSet;
  SeatMap<int> bids;  ///< The bids of the seats whose record is not yet their build record.

  /// A remote server may send none, nor the fields below; a device then infers what it can.
  std::optional<TurnDetail> detail;
  std::optional<int> vpBankShown;  ///< The top bar learns of stolen victory points only at production.
  /// In the build phase, the records at NewTurn of the seats whose build record is in `players`.
  Records beforeBuild;
  /// From the trade until PostTradeResults: the cargo that is gone from `players`.
  SailedCargo sailedCargo;
  bool operator==(const GameState&) const = default;
};

using GameData = std::variant<NewTurn, BidReceived, BidResults, SelectWorker, WorkerSelected, PhaseStarted,
                              BuildResults, TradeResults, PiratePlaced, PostTradeResults, StorageResults,
                              WorkerLimitResults, ProduceResults, GameDone, GameState>;

GameDataType typeOf(const GameData& message);

}  // namespace velmora::rules
