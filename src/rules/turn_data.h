/// What a device sends to the engine: a seat's moves, and requests for seats.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "rules/player_data.h"
#include "rules/types.h"

namespace velmora::rules {

struct Bid {
  Seat seat{1};
  int gold = 0;
  bool operator==(const Bid&) const = default;
};

struct Pick {
  Seat seat{1};
  Kind kind = Kind::BUILDER;
  bool operator==(const Pick&) const = default;
};

/// A seat's whole record after its build phase.
struct BuildRecord {
  Seat seat{1};
  PlayerData data;
  bool operator==(const BuildRecord&) const = default;
};

/// The move of whoever picked the pirate this turn.
struct PirateMove {
  ShipRef target;
  bool operator==(const PirateMove&) const = default;
};

using TurnData = std::variant<Bid, Pick, BuildRecord, PirateMove>;

/// Asks for a seat, for the sender or for a computer player that the sender will run.
struct SeatMessage {
  Seat seat{1};
  PlayerType type = PlayerType::Human;
  std::optional<std::string> name{};  ///< A computer player's name; the seat's default when there is none.
  bool operator==(const SeatMessage&) const = default;
};

}  // namespace velmora::rules
