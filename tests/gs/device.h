/// The game-server stack as one app holds it.
#pragma once

#include <optional>
#include <string>

#include "bot/bot.h"
#include "bot/plain_owner.h"
#include "event_log.h"
#include "gs/server_mediator.h"

namespace velmora::gs {

inline constexpr const char* kRemoteHost = "game.example";
inline constexpr const char* kRemoteKey = "remote key";

// Members are built in the order they are declared, not the order of the initializer list. The
// client takes the owner and the documents path, and the mediator takes the client, so those
// declarations must keep their order. The bot comes last and is thus destroyed first, while the
// client it refers to still exists.
struct Device {
  Device(EventLoop& eventLoop, Network& network, const std::string& name)
      : loop(eventLoop),
        owner(name,
              {.gameServerURL = kRemoteHost, .gameServerRemoteKey = kRemoteKey, .gameServerLocalKey = "key"}),
        client({loop, network}, owner, documents.path()),
        mediator({loop, network}, client, owner, Random(1)) {}

  // Replaces any earlier bot, and does so before the mediator starts, so that the bot is in place
  // when the first events arrive.
  void play(const GameParams& game, int seat, std::vector<rules::Seat> computerSeats = {}) {
    bot.emplace(
        loop, client,
        bot::Plan{game, static_cast<rules::Seat>(seat), std::move(computerSeats), std::uint64_t(seat)});
    mediator.start(game);
  }

  EventLoop& loop;
  /// Where the app keeps its files, so that nothing is written beside the tests.
  TemporaryFolder documents;
  bot::PlainOwner owner;
  varkonGSManager client;
  serverMediator mediator;
  EventLog log{client.events};
  std::optional<bot::Bot> bot;
};

inline GameParams hosting(int seats) {
  return bot::localGame(GameStartAction::CREATE, seats);
}

inline GameParams joining() {
  return bot::localGame(GameStartAction::JOIN, 2);
}

inline GameParams alone(int seats) {
  GameParams game = hosting(seats);
  game.type = gameType::Single;
  return game;
}

// Takes a copy, so it can wrap the other helpers, as in remotely(joining()).
inline GameParams remotely(GameParams game) {
  game.multi = multiType::Remote;
  return game;
}

}  // namespace velmora::gs
