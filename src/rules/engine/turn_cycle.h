/// The turns of a started game: it collects the seats' moves, keeps the banks and runs the timed steps.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/event_loop.h"
#include "base/random.h"
#include "rules/engine/worker_pool.h"
#include "rules/replication.h"
#include "rules/turn_data.h"

namespace velmora::rules {

/// It changes its records only by replicating the messages that it publishes, so they are always those of the
/// devices. A device that rejoins is handed the record of the turn instead, with what it takes to rebuild
/// them from it.
class TurnCycle {
 public:
  struct Host {
    std::function<void(const GameData&)> publish;
    std::function<void(std::vector<RankingEntry>)> finish;
  };

  TurnCycle(EventLoop& loop, const RulesData& rules, const GameInfo& options, Ring ring, std::uint64_t seed,
            Host host);

  void start();
  void stop() { nextStep_.cancel(); }

  /// The seat whose move it is: for the pirate's, the seat that picked the pirate.
  std::optional<Seat> moverOf(const TurnData& move) const;

  /// Takes the move of a seat in play, unless the turn has no place for it.
  void play(const TurnData& move);

  const Replica& table() const { return table_; }
  GameState gameState() const;

 private:
  void take(const Bid& bid);
  void take(const Pick& pick);
  void take(const BuildRecord& record);
  void take(const PirateMove& move);

  void newTurn(int fptInd, int draw, Records startRecords);
  void closeBidding();
  void callNextPick();
  void closeBuilding();
  void trade();
  void postTrade();
  void storage();
  void workerLimits();
  void production();
  void endCheck();

  void publish(const GameData& message);
  void after(Millis delay, void (TurnCycle::*step)());
  const TurnProgress& progress() const { return table_.progress; }

  EventLoop& loop_;
  const RulesData& rules_;
  GameInfo options_;
  Ring ap_;
  Host host_;
  Random random_;
  WorkerPool pool_;
  Banks banks_;
  Replica table_;
  Records opening_;  ///< As NewTurn left them, before the devices paid the first player.
  SeatMap<int> sealedBids_;
  Records buildRecords_;
  Timer nextStep_;
};

}  // namespace velmora::rules
