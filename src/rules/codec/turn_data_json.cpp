/*
 * Converts players' moves and seat messages to and from JSON. A move travels as a seat, a phase
 * and a payload, and the phase alone tells the reader which move the payload holds. Decoding gives
 * an empty optional for a malformed message, because `tryRead` catches what the readers throw.
 */
#include "base/overloaded.h"
#include "rules/codec/messages_json.h"
#include "rules/codec/player_data_json.h"
#include "rules/codec/wire.h"

namespace velmora::rules {
namespace {

using namespace wire;

/// A computer player's name goes to every client, whose connections a huge one would break.
constexpr std::size_t kMaxNameBytes = 256;

Json writeTurnData(Seat seat, TurnPhase phase, Json payload) {
  Json message = {{"_set_player_turn_data", number(seat)}, {"phase", number(phase)}};
  message["turnData"] = std::move(payload);
  return message;
}

TurnData readTurnData(const Json& message) {
  const Seat seat = readSeat(member(message, "_set_player_turn_data"));
  const Json& payload = member(message, "turnData");
  // Must mirror `encodeTurnData`: a build travels under Trade, not under Build. Phases in which no
  // move is sent, such as Storage, are valid numbers but end in the default and are refused.
  switch (readPhase(member(message, "phase"))) {
    case TurnPhase::WorkerBid: return Bid{seat, readCount(payload)};
    case TurnPhase::WorkerPick: return Pick{seat, readKind(payload)};
    case TurnPhase::Trade: return BuildRecord{seat, readPlayerData(payload)};
    // The seat here is the owner of the targeted ship. Cells count from 1 in the message, so 1
    // becomes cell 0.
    case TurnPhase::PiratePlace: return PirateMove{{seat, readShipCell(payload)}};
    default: throw Malformed();
  }
}

SeatMessage readSeatMessage(const Json& message) {
  // Any type other than AI is read as Human, so an unknown number does not make the message
  // malformed.
  const bool forComputer = asInt(member(message, "type")) == number(PlayerType::AI);
  SeatMessage request{.seat = readSeat(member(message, "_set_game_player_loc")),
                      .type = forComputer ? PlayerType::AI : PlayerType::Human,
                      .name = readIfPresent(member(message, "name"), readName)};
  require(!request.name || request.name->size() <= kMaxNameBytes);
  return request;
}

}  // namespace

Json encodeTurnData(const TurnData& move) {
  // A new kind of move does not compile until it has a lambda here, but the switch in
  // `readTurnData` gives no such warning and would refuse it.
  return std::visit(
      Overloaded{
          [](const Bid& bid) { return writeTurnData(bid.seat, TurnPhase::WorkerBid, bid.gold); },
          [](const Pick& pick) { return writeTurnData(pick.seat, TurnPhase::WorkerPick, number(pick.kind)); },
          [](const BuildRecord& built) {
            return writeTurnData(built.seat, TurnPhase::Trade, writePlayerData(built.data));
          },
          [](const PirateMove& pirate) {
            return writeTurnData(pirate.target.owner, TurnPhase::PiratePlace, writePlace(pirate.target.cell));
          },
      },
      move);
}

std::optional<TurnData> decodeTurnData(const Json& message) {
  return tryRead(message, readTurnData);
}

Json encodeSeatMessage(const SeatMessage& request) {
  Json message = {{"_set_game_player_loc", number(request.seat)}, {"type", number(request.type)}};
  putIfPresent(message, "name", request.name);
  return message;
}

std::optional<SeatMessage> decodeSeatMessage(const Json& message) {
  return tryRead(message, readSeatMessage);
}

}  // namespace velmora::rules
