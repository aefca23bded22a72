/// A server's games: it takes each request to the game concerned, and turns the games' events into messages.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event_loop.h"
#include "base/random.h"
#include "base/signal.h"
#include "gs/protocol/messages.h"
#include "rules/engine/game_nevix.h"
#include "rules/rules_data.h"

namespace velmora::gs {

class Client;

/// A request that names no game, or a game that the sender has no say in, changes nothing and gets no reply.
/// Only a game's owner, the connection that created it or the one that rejoined in the owner's place, may
/// start it early, cancel, close or finish it.
class HostedGames {
 public:
  /// The engine does not count who joins. This leaves room for onlookers and bounds the players info.
  static constexpr std::size_t kMaxClientsPerGame = 32;

  /// An address may hold no more than `openGamesPerAddress` games that are open at once.
  HostedGames(EventLoop& loop, Random random, std::size_t openGamesPerAddress = 8);

  Signal<> GameStart;
  Signal<> GameClose;
  /// A rejoin has taken this connection's place.
  Signal<Client*> ClientReplaced;

  /// The rules data for a game key; null for a game that this server cannot run.
  const rules::RulesData* rulesFor(const std::string& gameName) const;

  void handle(Client& creator, const msg::CreateGame& request);
  void handle(Client& client, const msg::JoinGame& request);
  void handle(Client& client, const msg::RejoinGame& request);
  void handle(Client& client, const msg::LeaveGame& request);
  void handle(Client& client, const msg::CancelGame& request);
  void handle(Client& client, const msg::StartGame& request);
  void handle(Client& client, const msg::FinishGame& request);
  void handle(Client& client, const rules::SeatMessage& request);
  void handle(Client& client, const rules::TurnData& move);
  void handle(Client& client, const msg::GameMsg& line);
  void handle(Client& client, const msg::GetGames& filter);

  /// Whether the client holds a seat of a game that has started and not ended.
  bool isSeatedInRunningGame(const Client& client) const;
  /// Takes the client out of its game, if it is in one.
  void remove(Client& client);
  void cancelAll();
  void dropClosed();
  std::size_t getGameCount() const { return games_.size(); }

 private:
  using Game = rules::Game_nevix;
  struct Hosted {
    std::unique_ptr<Game> game;
    Subscriptions subscriptions;
    /// The creator's.
    std::string address;
  };
  /// A game list as it was written, for every asker of the same filter within a poll.
  struct WrittenList {
    Millis at;
    std::string line;
  };

  Subscriptions follow(Game& game);
  Game* getGame(const std::string& gameId) const;
  Game* getPlayerGame(const Client& client) const;
  Game* getOwnGame(const Client& client, const std::string& gameId) const;
  /// What the players info that a change makes takes, written to each of the game's members.
  static std::size_t playersInfoFanOut(const Game* game);
  std::size_t openGamesOf(const std::string& address) const;
  msg::GameList listFor(const Client& asker, const msg::GetGames& filter) const;
  /// Written once for all who ask with the same filter within a poll.
  const std::string& writeList(const Client& asker, const msg::GetGames& filter);

  EventLoop& loop_;
  Random random_;
  rules::RulesData rules_ = rules::consts_nevix();
  /// Oldest first, so that the order of a game list does not depend on the random ids.
  std::vector<Hosted> games_;
  std::size_t openGamesPerAddress_;
  /// By the asker's game key and the filter.
  std::map<std::string, WrittenList> writtenLists_;
};

}  // namespace velmora::gs
