/*
 * Keeps a running picture of the turn from the messages it is fed: the step, the seats that still
 * owe a move, the pirate and the trade. Each message goes by its type to an on() overload, which
 * as a rule calls enter() to set the step and empty the waiting list, then fills that list anew.
 * owedBy() reads the list but also weighs the engine's last report, which may be ahead of the
 * messages played. A GameState overwrites most of the picture at once, and inferDetail() fills the
 * gaps when it brings no detail.
 */
#include "rules/turn_progress.h"

#include <algorithm>
#include <tuple>

#include "rules/pick_order.h"

namespace velmora::rules {
namespace {

// Finds the pirate only while it is in a seat's idle row; otherwise the result is empty.
std::optional<Seat> findPirateHolder(const Records& players) {
  for (const auto& [seat, data] : players) {
    if (data.idle[Kind::PIRATE] > 0) return seat;
  }
  return std::nullopt;
}

}  // namespace

void TurnProgress::follow(const GameData& message) {
  std::visit([this](const auto& payload) { on(payload); }, message);
}

void TurnProgress::follow(const PlayersInfo& info) {
  // An info that awaits nothing leaves the last report standing.
  if (info.awaited) reported_ = *info.awaited;
}

void TurnProgress::markMade(Seat seat) {
  // Erasing an absent seat does nothing, so a bid noted here and later confirmed by BidReceived
  // does no harm.
  detail_.awaited.erase(seat);
}

std::optional<Move> TurnProgress::owedBy(Seat seat) const {
  // Messages can put seats on the waiting list directly, so the ring is checked too.
  if (!detail_.awaited.contains(seat) || !ring_.contains(seat) || engineHasMoveOf(seat)) return std::nullopt;
  switch (step()) {
    case TurnStep::Bidding: return Move::Bid;
    case TurnStep::Picking: return Move::Pick;
    case TurnStep::Building: return Move::Build;
    case TurnStep::PlacingPirate: return Move::PlacePirate;
    default: return std::nullopt;
  }
}

// A screen plays its messages well after they arrive, so the engine may be known to be further on.
bool TurnProgress::engineHasMoveOf(Seat seat) const {
  // Tuples compare by turn, then step, then picks, so TurnStep's values must rise in the order of
  // play. With (3, Picking, 1) here and (3, Picking, 2) reported, the engine is ahead and has the
  // move. At equal positions the reported seats decide.
  const auto here = std::tuple(turn(), step(), start_.w.picksMade);
  const auto there = std::tuple(reported_.turn, reported_.step, reported_.picksMade);
  return here == there ? !reported_.seats.contains(seat) : here < there;
}

AwaitedMoves TurnProgress::awaited() const {
  return {turn(), step(), start_.w.picksMade, detail_.awaited};
}

TurnPhase TurnProgress::phase() const {
  // Built and Traded still belong to Build; Trade begins only at Credited. BidResults is never
  // returned.
  switch (step()) {
    case TurnStep::NotStarted:
    case TurnStep::Bidding: return TurnPhase::WorkerBid;
    case TurnStep::Picking: return TurnPhase::WorkerPick;
    case TurnStep::Building:
    case TurnStep::Built:
    case TurnStep::Traded: return TurnPhase::Build;
    case TurnStep::PlacingPirate:
    case TurnStep::PirateAboard: return TurnPhase::PiratePlace;
    case TurnStep::Credited: return TurnPhase::Trade;
    case TurnStep::Stored:
    case TurnStep::WorkersLimited: return TurnPhase::Storage;
    case TurnStep::Produced:
    case TurnStep::GameOver: break;
  }
  return TurnPhase::Produce;
}

WorkerOfferView TurnProgress::offer() const {
  WorkerOfferView view{.vals = start_.w.offered};
  // Counted before the picks are taken off: an offer of {2, 1, 0, 1} gives 3, and still 3 after
  // the pirate is picked.
  view.numTypes = static_cast<int>(std::ranges::count_if(view.vals, [](int count) { return count > 0; }));
  for (const WorkerSelected& pick : detail_.picks) {
    if (view.offers(pick.workerType)) --view.vals[pick.workerType];
  }
  return view;
}

void TurnProgress::enter(TurnStep step) {
  detail_.step = step;
  // Seats must be added after this call, never before it.
  detail_.awaited.clear();
}

void TurnProgress::awaitEverySeat() {
  detail_.awaited.insert(ring_.begin(), ring_.end());
}

void TurnProgress::on(const NewTurn& message) {
  if (ring_.empty()) ring_ = Ring::of(message.players);
  start_ = message.start;
  // Replaces picks, bid results and waiting list together, so the seats are added afterwards.
  detail_ = {.step = TurnStep::Bidding};
  awaitEverySeat();
  pirateHolder_.reset();
  pirateSet_.reset();
  trade_.tradeResults.clear();
}

void TurnProgress::on(const BidReceived& message) {
  // A bid message played after bidding must not strike a seat off a later step's list.
  if (step() == TurnStep::Bidding) markMade(message.locIndex);
}

void TurnProgress::on(const BidResults& message) {
  enter(TurnStep::Picking);
  detail_.bidResults = message.list;
}

void TurnProgress::on(const SelectWorker& message) {
  enter(TurnStep::Picking);
  detail_.picker = message;
  detail_.awaited.insert(message.locIndex);
}

void TurnProgress::on(const WorkerSelected& message) {
  enter(TurnStep::Picking);
  // A pick beyond the offer's total moves the step but is not counted or listed, and cannot change
  // the pirate's holder.
  if (start_.w.picksMade >= start_.w.total()) return;
  ++start_.w.picksMade;
  detail_.picks.push_back(message);
  if (message.workerType == Kind::PIRATE) pirateHolder_ = message.locIndex;
}

void TurnProgress::on(const PhaseStarted& message) {
  if (message.phase == TurnPhase::Build) {
    enter(TurnStep::Building);
    awaitEverySeat();
  } else if (message.phase == TurnPhase::PiratePlace) {
    enter(TurnStep::PlacingPirate);
    // With no known holder nobody is awaited, and owedBy() stays empty for every seat.
    if (pirateHolder_) detail_.awaited.insert(*pirateHolder_);
  }
}

void TurnProgress::on(const BuildResults& message) {
  enter(TurnStep::Built);
  // If the pick of the pirate was not seen, the records name the holder before the pirate is to be
  // placed.
  const bool missedThePick = start_.w.hasPirate() && !pirateHolder_;
  if (missedThePick) pirateHolder_ = findPirateHolder(message.players);
}

void TurnProgress::on(const TradeResults& message) {
  enter(TurnStep::Traded);
  trade_ = message;
}

void TurnProgress::on(const PiratePlaced& message) {
  enter(TurnStep::PirateAboard);
  pirateSet_ = message.ship;
}

void TurnProgress::on(const PostTradeResults& /*message*/) {
  enter(TurnStep::Credited);
}

void TurnProgress::on(const StorageResults& /*message*/) {
  enter(TurnStep::Stored);
}

void TurnProgress::on(const WorkerLimitResults& /*message*/) {
  enter(TurnStep::WorkersLimited);
}

void TurnProgress::on(const ProduceResults& /*message*/) {
  enter(TurnStep::Produced);
}

void TurnProgress::on(const GameDone& /*message*/) {
  enter(TurnStep::GameOver);
}

void TurnProgress::on(const GameState& message) {
  if (ring_.empty()) ring_ = Ring::of(message.players);
  // Must precede the change of start_, which turn() reads. Within the same turn the earlier picks
  // survive unless the message brings its own detail.
  if (message.start.turn != turn()) detail_ = {};
  if (message.detail) detail_ = *message.detail;
  start_ = message.start;
  trade_ = message.trade;
  pirateSet_ = message.pirateSet;

  const auto pirate = std::ranges::find(detail_.picks, Kind::PIRATE, &WorkerSelected::workerType);
  // The picks come first because they name the holder even when no idle row shows the pirate.
  pirateHolder_ = pirate != detail_.picks.end() ? pirate->locIndex : findPirateHolder(message.players);
  if (!message.detail) inferDetail(message);
}

// Such a state lists no picks, so those seen before the interruption are all that is known of them. A seat's
// record shows its bid from the moment that it bids until it has built.
void TurnProgress::inferDetail(const GameState& state) {
  // Needs a bid from the whole ring: with 3 bids from 4 seats, any order known earlier is kept.
  if (state.phase != TurnPhase::WorkerBid && state.bids.size() == ring_.size()) {
    detail_.bidResults = orderBids(ring_, start_.fptLoc, state.bids);
  }
  switch (state.phase) {
    case TurnPhase::WorkerBid:
      enter(TurnStep::Bidding);
      awaitEverySeat();
      for (const auto& bid : state.bids) markMade(bid.first);
      break;
    case TurnPhase::BidResults:
    case TurnPhase::WorkerPick:
      enter(TurnStep::Picking);
      if (!detail_.bidResults.empty()) on(nextPicker(detail_.bidResults, start_.w.picksMade));
      break;
    case TurnPhase::Build:
      enter(TurnStep::Building);
      // A seat that has built has no bid left, so the remaining bids name those still to build. An
      // empty list singles out nobody, so all are awaited.
      for (const auto& bid : state.bids) detail_.awaited.insert(bid.first);
      if (state.bids.empty()) awaitEverySeat();
      break;
    case TurnPhase::PiratePlace:
      on(PhaseStarted{TurnPhase::PiratePlace});
      // Entering the next step also drops the holder from the waiting list, as the ship is already
      // chosen.
      if (pirateSet_) enter(TurnStep::PirateAboard);
      break;
    case TurnPhase::Trade: enter(TurnStep::Credited); break;
    case TurnPhase::Storage: enter(TurnStep::Stored); break;
    case TurnPhase::Produce: enter(TurnStep::Produced); break;
  }
}

}  // namespace velmora::rules
