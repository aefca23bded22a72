/*
 * Drives the turns of a started game. Bids, picks and build records arrive through `play`, and the
 * last one due moves the turn on; after building, timers lead through trade, storage, worker
 * limits and production to the end check, with a wait for the pirate's move if there is one. The
 * end check starts the next turn or hands over the ranking. Each message is applied to `table_`
 * before the host gets it, so a step reads what the one before it left. The banks are kept apart
 * and must be updated by the steps themselves.
 */
#include "rules/engine/turn_cycle.h"

#include <utility>

#include "base/overloaded.h"
#include "rules/engine/limits.h"
#include "rules/engine/production.h"
#include "rules/engine/ranking.h"
#include "rules/engine/trade.h"
#include "rules/pick_order.h"

namespace velmora::rules {
namespace {

constexpr Millis kStepDelay = 500ms;
constexpr Millis kWorkerLimitDelay = 100ms;

}  // namespace

// `pool_` is built from `ap_` and `random_`, so the class must declare those two before it.
TurnCycle::TurnCycle(EventLoop& loop, const RulesData& rules, const GameInfo& options, Ring ring,
                     std::uint64_t seed, Host host)
    : loop_(loop),
      rules_(rules),
      options_(options),
      ap_(std::move(ring)),
      host_(std::move(host)),
      random_(seed),
      pool_(rules, ap_.size(), random_) {}

void TurnCycle::start() {
  const int seats = static_cast<int>(ap_.size());
  // The gold that seats start with is not in the bank: three seats with 30 gold each in the game
  // and 4 in hand would leave 3 * (30 - 4) = 78.
  banks_ = {.goldBank = seats * (rules_.goldPerPlayer - rules_.startGold),
            .vpBank = seats * rules_.vpPerPlayer,
            .pirateTargetVP = seats * rules_.pirateVPPerPlayer};
  Records records;
  for (const Seat seat : ap_) records[seat] = startRecord(rules_, ap_.size(), seat);
  newTurn(random_.between(1, seats), seats, std::move(records));
}

std::optional<Seat> TurnCycle::moverOf(const TurnData& move) const {
  return std::visit(Overloaded{[&](const PirateMove&) { return progress().pirateHolder(); },
                               [](const auto& ownMove) { return std::optional(ownMove.seat); }},
                    move);
}

// The caller must first check that the sender holds the seat given by `moverOf`; the `take`
// methods check only the move and its time.
void TurnCycle::play(const TurnData& move) {
  std::visit([this](const auto& payload) { take(payload); }, move);
}

// The engine's record of the turn: the records of NewTurn, which the devices have paid the first player, the
// bids and the picks into since, until each seat's build record replaces its own; and the trade paid ahead.
GameState TurnCycle::gameState() const {
  const TurnStep step = progress().step();
  const bool isOpening = step <= TurnStep::Building;
  GameState state{.start = progress().start(),
                  .banks = banks_,
                  .players = isOpening ? opening_ : table_.players,
                  .phase = progress().phase(),
                  .trade = progress().trade(),
                  .pirateSet = progress().pirateSet(),
                  .bids = sealedBids_,
                  .detail = progress().detail(),
                  .vpBankShown = table_.topBar.vpBank};
  if (isOpening) {
    // Closing the bidding empties the sealed bids, so from then on the bids come from the results.
    for (const BidEntry& entry : progress().detail().bidResults) state.bids[entry.pLoc] = entry.bid;
    for (const auto& [seat, record] : buildRecords_) {
      state.beforeBuild[seat] = std::exchange(state.players[seat], record);
      state.bids.erase(seat);
    }
  }
  if (isTradePaidAhead(step)) state.sailedCargo = payTradeAhead(state.players, progress().trade());
  return state;
}

void TurnCycle::newTurn(int fptInd, int draw, Records startRecords) {
  TurnStart start{.turn = progress().turn() + 1,
                  .fptInd = fptInd,
                  .fptLoc = ap_.seats()[static_cast<std::size_t>(fptInd - 1)],
                  .w = pool_.draw(draw)};
  start.qwn = pool_.size();
  if (pirateComes(rules_, ap_.size(), start.turn)) start.w.offered[Kind::PIRATE] = 1;

  const NewTurn message{start, banks_, std::move(startRecords)};
  // The new turn is applied to a copy of the seats' records, kept for `gameState`. This must
  // precede `publish`, which applies the same message to `table_`; afterwards it would count
  // twice.
  Replica opened{.players = table_.players};
  beginTurn(opened, message);
  opening_ = std::move(opened.players);
  publish(message);
}

void TurnCycle::take(const Bid& bid) {
  if (progress().step() != TurnStep::Bidding || bid.gold < 0) return;
  // A seat may change its bid until the last one is in. The clients are told only that a seat has
  // bid, once and without the amount.
  const bool isFirstBid = sealedBids_.insert_or_assign(bid.seat, bid.gold).second;
  if (isFirstBid) publish(BidReceived{bid.seat});
  if (sealedBids_.size() == ap_.size()) closeBidding();
}

void TurnCycle::closeBidding() {
  const SeatMap<int> bids = std::exchange(sealedBids_, {});
  // Every bid is paid, whatever its place: bids of 3, 0 and 2 add 5 to the bank.
  for (const auto& bid : bids) addTo(banks_.goldBank, bid.second);
  publish(BidResults{orderBids(ap_, progress().start().fptLoc, bids)});
  callNextPick();
}

void TurnCycle::callNextPick() {
  const WorkerOffer& offer = progress().start().w;
  // `publish` has already counted the last pick in `table_`. With four workers on offer, the
  // fourth pick makes 4 < 4 false and building begins; an empty offer leads there at once.
  if (offer.picksMade < offer.total()) {
    publish(nextPicker(progress().detail().bidResults, offer.picksMade));
  } else {
    publish(PhaseStarted{TurnPhase::Build});
  }
}

void TurnCycle::take(const Pick& pick) {
  if (progress().owedBy(pick.seat) != Move::Pick || !progress().offer().offers(pick.kind)) return;
  publish(WorkerSelected{pick.seat, pick.kind});
  callNextPick();
}

void TurnCycle::take(const BuildRecord& record) {
  if (progress().step() != TurnStep::Building) return;
  // A seat may send its record again until the last seat's is in. The newer one replaces the
  // older, but the bank is paid once.
  const auto [stored, isFirstRecord] = buildRecords_.insert_or_assign(record.seat, record.data);
  for (FacilitySlot& ship : stored->second.ships) ship.home = record.seat;
  if (isFirstRecord) addTo(banks_.goldBank, record.data.payout);
  // Marked by hand, because a single build record is not published.
  table_.progress.markMade(record.seat);
  if (buildRecords_.size() == ap_.size()) closeBuilding();
}

void TurnCycle::closeBuilding() {
  const SelectWorker lastPicker = progress().detail().picker.value_or(SelectWorker{});
  publish(BuildResults{.start = progress().start(),
                       .players = std::exchange(buildRecords_, {}),
                       .bidResults = progress().detail().bidResults,
                       .selectWorkerCurrPlayerIndex = lastPicker.posInBid,
                       .selectWorkerCurrRound = lastPicker.currRound,
                       .portEarnedGold = progress().trade().portEarnedGold,
                       .portEarnedVP = progress().trade().portEarnedVP});
  after(kStepDelay, &TurnCycle::trade);
}

void TurnCycle::trade() {
  TradeResults results = resolveTrade(rules_, table_.players);
  // Runs before the results are moved into the message. A ship that earns 3 points and 2 gold, at
  // a port that gets 1 point, lowers the banks by 4 points and 2 gold.
  for (const auto& [seat, voyages] : results.tradeResults) {
    addTo(banks_.vpBank, -results.portEarnedVP[seat]);
    for (const auto& [cell, voyage] : voyages) {
      addTo(banks_.vpBank, -voyage.vp);
      addTo(banks_.goldBank, -voyage.gold);
    }
  }
  publish(std::move(results));

  if (progress().start().w.hasPirate()) {
    publish(PhaseStarted{TurnPhase::PiratePlace});
  } else {
    postTrade();
  }
}

void TurnCycle::take(const PirateMove& move) {
  const bool isOnBoard = ap_.contains(move.target.owner) && move.target.cell < kShipCells;
  if (progress().step() != TurnStep::PlacingPirate || !isOnBoard) return;
  publish(PiratePlaced{move.target});
  after(kStepDelay, &TurnCycle::postTrade);
}

void TurnCycle::postTrade() {
  const std::optional<ShipRef> boarded = progress().pirateSet();
  // Without a boarded ship `haul` is null and the banks stay as they are. A haul of 3 points and 2
  // gold counts as 5 for the pirate.
  if (const ShipResult* haul = boarded ? progress().trade().find(*boarded) : nullptr) {
    // The stolen gold returns to the bank, but the victory points leave the game.
    addTo(banks_.pirateVP, haul->vp + haul->gold);
    addTo(banks_.goldBank, haul->gold);
  }
  publish(PostTradeResults{{banks_.pirateVP, banks_.pirateTargetVP}});
  after(kStepDelay, &TurnCycle::storage);
}

// Runs before production, so goods made this turn are not capped until the next.
void TurnCycle::storage() {
  StorageResults results;
  for (const auto& [seat, data] : table_.players) {
    results.stocks[seat] = options_.extendedRules ? storedStock(data) : data.stock;
  }
  publish(std::move(results));
  after(kWorkerLimitDelay, &TurnCycle::workerLimits);
}

void TurnCycle::workerLimits() {
  WorkerLimitResults results;
  for (const auto& [seat, data] : table_.players) results.idle[seat] = keptWorkers(data);
  publish(std::move(results));
  after(kStepDelay, &TurnCycle::production);
}

void TurnCycle::production() {
  ProduceResults results{.vpBank = banks_.vpBank};
  for (const auto& [seat, data] : table_.players) results.res[seat] = produce(rules_, data);
  publish(std::move(results));
  after(kStepDelay, &TurnCycle::endCheck);
}

void TurnCycle::endCheck() {
  // Tested only here, so a turn in which the trade empties the point bank is still played to its
  // end.
  const bool gameEndThisTurn =
      pool_.size() == 0 || banks_.vpBank <= 0 || banks_.pirateVP >= banks_.pirateTargetVP;
  if (gameEndThisTurn) {
    host_.finish(rankSeats(rules_, table_.players));
    return;
  }
  addTo(banks_.goldBank, -kFirstPlayerGold);
  // Counts from 1 and wraps: of four seats, 3 gives 4 and 4 gives 1.
  const int nextFirstPlayer = progress().start().fptInd % static_cast<int>(ap_.size()) + 1;
  const double factor = options_.pplAllocFactor.value_or(rules_.defaultPplAllocFactor);
  newTurn(nextFirstPlayer, drawSize(rules_, table_.players, factor), {});
}

void TurnCycle::publish(const GameData& message) {
  replicate(table_, message);
  host_.publish(message);
}

void TurnCycle::after(Millis delay, void (TurnCycle::*step)()) {
  nextStep_ = loop_.after(delay, [this, step] { (this->*step)(); });
}

}  // namespace velmora::rules
