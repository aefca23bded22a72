/// Follows the game-data messages, and knows from them where the turn stands and which move each seat still
/// owes.
#pragma once

#include <optional>
#include <vector>

#include "rules/game_data.h"
#include "rules/players_info.h"
#include "rules/ring.h"

namespace velmora::rules {

/// The workers still on offer.
struct WorkerOfferView {
  WorkerCounts vals;
  int numTypes = 0;  ///< How many kinds were offered; it does not fall as kinds run out.

  bool offers(Kind kind) const { return vals[kind] > 0; }
  bool operator==(const WorkerOfferView&) const = default;
};

enum class Move : std::uint8_t { Bid, Pick, Build, PlacePirate };

class TurnProgress {
 public:
  /// Call it when a message's turn to be played has come.
  void follow(const GameData& message);

  /// Call it as soon as a players info arrives. It tells of moves that no game data has shown yet, such as
  /// the build record that a player sent before leaving.
  void follow(const PlayersInfo& info);

  /// Notes that a seat's move is on its way, so that it is not made twice. A GameState undoes this if it got
  /// lost.
  void markMade(Seat seat);

  std::optional<Move> owedBy(Seat seat) const;

  /// Fixed by the first records that arrive.
  const Ring& ring() const { return ring_; }
  const TurnStart& start() const { return start_; }
  int turn() const { return start_.turn; }
  TurnStep step() const { return detail_.step; }
  const TurnDetail& detail() const { return detail_; }
  AwaitedMoves awaited() const;

  /// The engine's phase in this step.
  TurnPhase phase() const;

  WorkerOfferView offer() const;
  int placesAfterFirstPlayer(Seat seat) const { return ring_.placesAfter(start_.fptLoc, seat); }
  std::optional<Seat> pirateHolder() const { return pirateHolder_; }
  std::optional<ShipRef> pirateSet() const { return pirateSet_; }

  /// This turn's trade. Before it, only the previous turn's port earnings are in it.
  const TradeResults& trade() const { return trade_; }

 private:
  void on(const NewTurn& message);
  void on(const BidReceived& message);
  void on(const BidResults& message);
  void on(const SelectWorker& message);
  void on(const WorkerSelected& message);
  void on(const PhaseStarted& message);
  void on(const BuildResults& message);
  void on(const TradeResults& message);
  void on(const PiratePlaced& message);
  void on(const PostTradeResults& message);
  void on(const StorageResults& message);
  void on(const WorkerLimitResults& message);
  void on(const ProduceResults& message);
  void on(const GameDone& message);
  void on(const GameState& message);

  void enter(TurnStep step);
  void awaitEverySeat();
  void inferDetail(const GameState& state);
  bool engineHasMoveOf(Seat seat) const;

  Ring ring_;
  TurnStart start_;
  TurnDetail detail_;
  std::optional<Seat> pirateHolder_;
  std::optional<ShipRef> pirateSet_;
  TradeResults trade_;
  AwaitedMoves reported_;  ///< Where the engine last said that it stood.
};

}  // namespace velmora::rules
