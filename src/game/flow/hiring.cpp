/*
 * Shows the offer of workers, sends the local player's bid and pick, and applies incoming messages
 * to the replica, the panel and the log. Taps on the panel reach bid and pick through
 * subscriptions, and both check what the match still owes before they submit. Gold and workers
 * change when the results are played, not when the player taps.
 */
#include "game/flow/hiring.h"

namespace velmora::game {
namespace {

using rules::Move;

}  // namespace

Hiring::Hiring(Table& table)
    : table_(table),
      match_(table.match),
      display_(table.display),
      panel_(table.display),
      bids_(panel_.bidMade.on([this](int gold) { bid(gold); })),
      picks_(panel_.workerTapped.on([this](Kind kind) { pick(kind); })) {}

GameEventQueue::Step Hiring::showOffer() {
  panel_.show(match_.progress().offer());
  if (const rules::PlayerData* own = match_.ownRecord(); own != nullptr && match_.owes(Move::Bid)) {
    panel_.askForBid(own->gold());
  }
  display_.after(GameBidPanel::kSlideTime, [this] {
    // Asked again, because the bid may have been made while the panel slid in.
    if (match_.owes(Move::Bid)) table_.help.showHelpBox({.key = "bidPanel", .beside = panel_.leftEdge()});
    callToPick();
    table_.queue.actionEnded();
  });
  // The queue stays held until the callback above calls actionEnded; without that call no later
  // message would be played.
  return GameEventQueue::Step::Holds;
}

void Hiring::bid(int gold) {
  if (!match_.owes(Move::Bid)) return;
  panel_.endBid();
  table_.help.hideHelpBox();
  table_.moves.submit(rules::Bid{*match_.curPlayerLocIndex, gold});
}

void Hiring::play(const rules::BidReceived& message) {
  if (match_.isOwn(message.locIndex)) panel_.endBid();
  table_.log.write(MsgType::IMPORTANT,
                   display_.cityName(message.locIndex) + " " + display_.text("BidReceived"));
}

void Hiring::play(const rules::BidResults& message) {
  table_.log.line(MsgType::INFO, "BidResult");
  for (const rules::BidEntry& entry : message.list) {
    table_.log.line(MsgType::IMPORTANT, "bidLine", display_.cityName(entry.pLoc), entry.bid);
    // Paid in the replica first, so that the counts refreshed next can include the payment.
    rules::payBid(match_.replica, entry);
    table_.seats.updateCounts(entry.pLoc);
  }
}

void Hiring::play(const rules::SelectWorker& message) {
  // Acts only if the local player owes the pick, whichever seat the message names.
  callToPick();
  table_.log.line(MsgType::CRITICAL, "SelectWorker", display_.cityName(message.locIndex));
}

void Hiring::callToPick() {
  if (!match_.owes(Move::Pick)) return;
  panel_.alertPlayerToPickWorker();
  table_.help.showHelpBox({.key = "selectWorker", .beside = panel_.leftEdge()});
}

void Hiring::pick(Kind kind) {
  if (!match_.owes(Move::Pick) || !match_.progress().offer().offers(kind)) return;
  panel_.endPick();
  table_.help.hideHelpBox();
  table_.moves.submit(rules::Pick{*match_.curPlayerLocIndex, kind});
}

void Hiring::play(const rules::WorkerSelected& message) {
  const Seat seat = message.locIndex;
  const Kind kind = message.workerType;
  // Goes first, so that the count read from the offer for the panel is the one after the pick.
  rules::addPickedWorker(match_.replica, message);
  if (match_.isOwn(seat)) panel_.endPick();
  panel_.update(kind, match_.progress().offer().vals[kind], table_.seats.cityCards[seat].view().toScreen());
  table_.seats.showIdleWorkers(seat);
  table_.log.line(MsgType::IMPORTANT, "WorkerSelected", display_.cityName(seat), display_.workerInText(kind));
}

}  // namespace velmora::game
