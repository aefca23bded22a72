/// Who sits where in a game, as the engine tells its clients after every join, seat message and leave.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"
#include "rules/game_data.h"
#include "rules/types.h"

namespace velmora::rules {

/// The options that a game was created with.
struct GameInfo {
  int players_max = 2;
  bool allowAI = false;
  bool allowPeeks = false;
  bool showScores = false;
  bool isPrivateGame = false;
  bool extendedRules = false;
  std::optional<double> pplAllocFactor{};  ///< The rules' default when there is none.
  bool operator==(const GameInfo&) const = default;
};

struct ComputerSeat {
  Seat locIndex{1};
  std::string handle;
  bool operator==(const ComputerSeat&) const = default;
};

/// One client of a game. Everyone may see it, so it holds neither an e-mail address nor the connection's id.
struct PlayerInfoEntry {
  std::string handle;
  std::optional<Seat> locIndex{};
  std::vector<ComputerSeat> AIs{};
  std::shared_ptr<const Json> data{};  ///< The public part of the handshake's player record; may be null.
  std::optional<std::string> host{};
  std::optional<int> port{};

  /// Whether the seat is the client's own or one of its computer seats.
  bool holds(Seat seat) const;
};

struct Occupant {
  std::string handle;
  PlayerType type = PlayerType::Human;
  std::size_t entry = 0;  ///< The place in the list of the client that plays the seat.
  bool operator==(const Occupant&) const = default;
};

/// Who holds which seat. Before the start, the computer seats of a client without a seat of its own do not
/// count.
SeatMap<Occupant> occupants(const std::vector<PlayerInfoEntry>& entries, bool started);

/// A remote server may send nothing but `info`.
struct PlayersInfo {
  std::vector<PlayerInfoEntry> info;  ///< In join order.
  std::optional<GameInfo> gameInfo{};
  std::optional<std::size_t> you{};  ///< The recipient's place in `info`.
  std::optional<Seat> refused{};     ///< The seat that the recipient has just asked for in vain.
  SeatSet ap{};                      ///< Once started, the seats in play; one without an occupant is vacated.
  std::optional<AwaitedMoves> awaited{};

  /// The recipient's entry, or null. Where the server does not mark it, it is the entry that has the
  /// recipient's handle and sits on the seat that the recipient has or has asked for.
  const PlayerInfoEntry* ownEntry(std::string_view handle = {}, std::optional<Seat> seat = {}) const;
};

}  // namespace velmora::rules
