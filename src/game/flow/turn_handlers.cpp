/*
 * Receives the game-data messages one at a time, brings the turn progress up to date, closes the
 * phases that the progress has left, and then hands the message to its handler by type. The
 * computer players come last: they observe the message and then make their moves. A new turn and a
 * restored game both pass the first player token in a queued step, and go on with the hiring offer
 * or the resumed phase in the next one.
 */
#include "game/flow/turn_handlers.h"

#include "app/app_state.h"
#include "base/json.h"
#include "base/overloaded.h"
#include "game/flow/upkeep.h"
#include "rules/codec/messages_json.h"

namespace velmora::game {
namespace {

constexpr Millis kPauseAfterToken = 500ms;

}  // namespace

// The building phase and the game end belong to the scene and are held by reference, so they must
// outlive this object. The hiring, pirate and trade modules are its own.
TurnHandlers::TurnHandlers(Table& table, const SeaRoutes& routes, BuildPhase& building, GameEnd& gameEnd)
    : table_(table),
      match_(table.match),
      hiring_(table),
      building_(building),
      pirate_(table),
      trade_(table, routes),
      gameEnd_(gameEnd) {}

// The progress must follow the message first, because endPastPhases and the handlers read the
// step, phase and turn from it.
void TurnHandlers::play(const rules::GameData& message) {
  match_.replica.progress.follow(message);
  endPastPhases();
  std::visit(Overloaded{
                 [this](const rules::NewTurn& each) { on(each); },
                 [this](const rules::BidReceived& each) { hiring_.play(each); },
                 [this](const rules::BidResults& each) { hiring_.play(each); },
                 [this](const rules::SelectWorker& each) { hiring_.play(each); },
                 [this](const rules::WorkerSelected& each) { hiring_.play(each); },
                 [this](const rules::PhaseStarted& each) { on(each); },
                 [this](const rules::BuildResults& each) { on(each); },
                 [](const rules::TradeResults& /*shownOnceThePirateHasMoved*/) {},
                 [this](const rules::PiratePlaced& each) { pirate_.play(each); },
                 [this](const rules::PostTradeResults& each) { trade_.play(each); },
                 [this](const rules::StorageResults& each) { playUpkeep(table_, each); },
                 [this](const rules::WorkerLimitResults& each) { playUpkeep(table_, each); },
                 [this](const rules::ProduceResults& each) { playUpkeep(table_, each); },
                 [this](const rules::GameDone& each) { gameEnd_.play(each); },
                 [this](const rules::GameState& each) { on(each); },
             },
             message);
  // Comes after the visit, so the computer players are given a replica that already holds what the
  // handler changed directly.
  table_.moves.computers().observe(message, match_.replica);
  table_.moves.playComputerSeats();
}

// Whichever message moves the turn on: after a rejoin, the one that usually ends a phase may never come.
void TurnHandlers::endPastPhases() {
  const rules::TurnStep step = match_.progress().step();
  // This runs for every message, so both end calls also come when no such phase is open, and must
  // do nothing harmful then.
  if (step != rules::TurnStep::Building) building_.end();
  if (step != rules::TurnStep::PlacingPirate) pirate_.end();
}

void TurnHandlers::on(const rules::NewTurn& message) {
  rules::beginTurn(match_.replica, message);
  if (app::AppState& state = table_.display.kit.state; state.debug) {
    state.writeToLog(dumpJson(rules::encodeGameData(message)));
  }
  announceTurn();
  // Later turns bring no records, and every message since the build results has shown what it changed.
  if (message.start.turn == 1) table_.seats.redrawAll();
  announcePhase(rules::TurnPhase::WorkerBid);
  // The gold is paid within this step, and the offer is queued behind it, so the first player has
  // the gold before the offer appears.
  table_.queue.addAction([this] { return passFirstPlayerToken(TokenGold::Due); });
  table_.queue.addAction([this] { return hiring_.showOffer(); });
}

// A full state replaces whatever was on the screen. Open phases, the offer, the player card and
// the ships are put away first, since they show the records that restore is about to overwrite.
void TurnHandlers::on(const rules::GameState& state) {
  building_.end();
  pirate_.end();
  hiring_.hideOffer();
  table_.seats.closePlayerCard();
  table_.seats.fleet.reset();
  rules::restore(match_.replica, state);
  announceTurn();
  table_.seats.redrawAll();
  // The restored records already contain the token's gold, so paying it again would count it
  // twice.
  table_.queue.addAction([this] { return passFirstPlayerToken(TokenGold::AlreadyPaid); });
  table_.queue.addAction([this] { return resumePhase(); });
}

// Also called by resumePhase to reopen a phase after a rejoin. Phases other than building and
// placing the pirate are only announced here.
void TurnHandlers::on(const rules::PhaseStarted& message) {
  if (message.phase == rules::TurnPhase::Build) {
    hiring_.hideOffer();
    building_.begin();
  } else if (message.phase == rules::TurnPhase::PiratePlace) {
    pirate_.begin();
  }
  announcePhase(message.phase);
}

void TurnHandlers::on(const rules::BuildResults& message) {
  table_.log.line(MsgType::INFO, "BuildResult");
  rules::replaceRecords(match_.replica, message.players);
  table_.seats.redrawAll();
}

void TurnHandlers::announceTurn() {
  table_.log.line(MsgType::USER_MSG, "turnStarted", match_.progress().turn());
  table_.showTopBar();
}

void TurnHandlers::announcePhase(rules::TurnPhase phase) {
  table_.log.line(MsgType::IMPORTANT, "PhaseStart", table_.display.kit.i10l.item("PhaseName", number(phase)));
}

// The payment waits until the token has arrived. The queue is then held until the counts have
// settled: if updateCounts reports a flight of 300 ms, the step ends 800 ms after the counts began
// to change.
TurnHandlers::Step TurnHandlers::passFirstPlayerToken(TokenGold gold) {
  const Seat holder = match_.progress().start().fptLoc;
  table_.seats.cityCards.moveFirstPlayerToken(holder);
  table_.display.after(CityCards::kTokenTime, [this, holder, gold] {
    if (gold == TokenGold::Due) {
      table_.log.line(MsgType::INFO, "fptMove", table_.display.cityName(holder));
      rules::payFirstPlayer(match_.replica, holder);
    }
    const Millis flight = table_.seats.updateCounts(holder);
    table_.display.after(flight + kPauseAfterToken, [this] { table_.queue.actionEnded(); });
  });
  return Step::Holds;
}

// Picks up the phase in which the restored game stands. The offer returns its own Step, which is
// passed on because it may hold the queue, and the other cases end at once. A step not listed
// needs nothing replayed and goes on with the next message.
TurnHandlers::Step TurnHandlers::resumePhase() {
  const rules::TurnProgress& progress = match_.progress();
  switch (progress.step()) {
    case rules::TurnStep::Bidding:
    case rules::TurnStep::Picking: announcePhase(progress.phase()); return hiring_.showOffer();
    case rules::TurnStep::Building:
    case rules::TurnStep::PlacingPirate: on(rules::PhaseStarted{progress.phase()}); break;
    case rules::TurnStep::PirateAboard:
      // The placement is replayed from the progress, and skipped if no ship is recorded there.
      if (const auto ship = progress.pirateSet()) pirate_.play({*ship});
      break;
    default: break;
  }
  return Step::Done;
}

}  // namespace velmora::game
