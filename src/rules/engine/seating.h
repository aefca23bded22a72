/// A game's clients and the seats that they hold, with a memory of those who left and may come back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/engine/game_client.h"
#include "rules/players_info.h"
#include "rules/turn_data.h"

namespace velmora::rules {

class Seating {
 public:
  /// Both in join order.
  const std::vector<GameClient*>& clients() const { return clients_; }
  const std::vector<PlayerInfoEntry>& entries() const { return entries_; }

  /// A client's place in those lists; their size for one that is not in the game.
  std::size_t placeOf(const GameClient& client) const;

  /// Null for a client that is not in the game.
  const PlayerInfoEntry* entryOf(const GameClient& client) const;
  GameClient* findClient(const std::string& id) const;

  /// The ring once the game has started, else the seats that a start would put in it.
  SeatSet seatsInPlay() const;

  void add(GameClient& client);

  /// Frees the client's seats, and remembers them for its return.
  void remove(const GameClient& client);

  /// Before the start, grants a seat that is free, and a computer seat only to a client with a seat of its
  /// own. After it, a seat in play is its holder's: once vacated it waits for the holder's rejoin, unless the
  /// owner hands it to a computer player for good. True when the client then has what it asked for.
  bool claim(GameClient& client, const SeatMessage& request);

  /// The client that created the game, or the one that rejoined in its place.
  bool isOwner(const GameClient& client) const { return client.getId() == ownerId_; }

  bool remembers(const std::string& id) const { return findDeparted(id) != nullptr; }

  /// Whether a remembered client's own seat has gone to someone else, or was left out of the ring.
  bool hasLostSeat(const std::string& id) const;

  /// Gives a client those seats of a remembered one that are still free, and its ownership, and forgets that
  /// one.
  void giveBack(GameClient& client, const std::string& oldId);

  /// The start: from now on no other seat can be taken.
  void fixRing();

 private:
  struct Departed {
    std::string playerID;
    std::optional<Seat> locIndex;
    std::vector<ComputerSeat> AIs;
  };

  /// Grants a seat that is free, which after the start means vacated, and a computer seat only to a client
  /// with a seat of its own.
  bool grant(GameClient& client, const SeatMessage& request);
  bool isFree(Seat seat) const;
  const Departed* findDeparted(const std::string& id) const;
  void remember(Departed departed);
  void forget(const std::string& id);

  std::vector<GameClient*> clients_;
  std::vector<PlayerInfoEntry> entries_;
  std::vector<Departed> removedPlayersInfo_;
  std::optional<SeatSet> ring_;
  std::string ownerId_;
};

}  // namespace velmora::rules
