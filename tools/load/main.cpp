// velmora-load: keeps a server busy with four-seat games, each seat on a connection of its own, or attacks a
// game of two players as a stranger would and tells whether they kept playing.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <deque>

#include "base/json.h"
#include "bot/bot.h"
#include "gs/net/asio_network.h"
#include "gs/net/line_channel.h"
#include "gs/protocol/codec.h"
#include "host/process.h"
#include "lan/raw_peer.h"

namespace velmora::load {
namespace {

constexpr int kSeatsPerGame = 4;

enum class Attack { None, Storm, HalfLines };

struct Options {
  gs::Endpoint server{"127.0.0.1", gs::gameServerRemotePort};
  std::string key;
  int games = 250;
  int seconds = 60;
  Attack attack = Attack::None;
  int attackers = 30;
  int rounds = 30;
};

bot::Plan planFor(int player) {
  const int place = player % kSeatsPerGame;
  const auto act = place == 0 ? gs::GameStartAction::CREATE : gs::GameStartAction::JOIN;
  gs::GameParams game = bot::localGame(act, kSeatsPerGame);
  game.game_criteria = std::to_string(player / kSeatsPerGame);
  return {.game = game, .seat = rules::kSeats[place], .seed = static_cast<std::uint64_t>(player)};
}

struct Player {
  Player(const gs::Environment& environment, const Options& options, int number)
      : client(environment), bot(environment.loop, client, planFor(number)) {
    client.connect({options.server, fmt::format("bot{}", number), bot::currentBuild(), options.key, true});
  }

  gs::VarkonGSClient client;
  bot::Bot bot;
};

void printTally(const std::deque<Player>& players) {
  int playing = 0;
  int turns = 0;
  int failures = 0;
  for (const Player& player : players) {
    playing += player.bot.turn() > 0 && !player.bot.result() ? 1 : 0;
    turns += player.bot.turn();
    failures += player.bot.failures();
  }
  gs::printLine(fmt::format(R"({{"games_running":{},"turns_played":{},"lost_connections":{}}})",
                            playing / kSeatsPerGame, turns / kSeatsPerGame, failures));
}

void run(const Options& options) {
  constexpr Millis kArrivalGap = 3ms;
  host::allowManySockets();
  EventLoop loop(EventLoop::Clock::Real);
  const auto network = gs::makeAsioNetwork();
  std::deque<Player> players;
  for (int number = 0; number < options.games * kSeatsPerGame; ++number) {
    players.emplace_back(gs::Environment{loop, *network}, options, number);
    loop.advance(kArrivalGap);
  }
  loop.advance(std::chrono::seconds(options.seconds));
  printTally(players);
}

/// One connection worked line by line; every wait on it is bounded.
class Peer {
 public:
  Peer(EventLoop& loop, gs::Network& network, const Options& options) : loop_(loop) {
    constexpr Millis kConnectLimit = 5s;
    const auto dialer = network.dial(options.server);
    for (Millis waited{0}; waited < kConnectLimit; waited += kStep) {
      if (auto outcome = dialer->outcome()) {
        if (outcome->error) throw std::system_error(outcome->error);
        peer_.emplace(std::move(outcome->socket));
        return;
      }
      loop_.advance(kStep);
    }
    throw std::system_error(std::make_error_code(std::errc::timed_out));
  }

  void say(const Json& message) { peer_->say(dumpJson(message)); }
  void write(std::string_view bytes) { peer_->write(bytes); }
  bool isClosed() { return peer_->isClosed(); }

  /// Reads what has come, and returns the first message named so, if it came.
  std::optional<Json> drain(std::string_view name = {}) {
    std::optional<Json> found;
    while (const auto line = peer_->nextLine()) {
      const Json message = gs::parseLine(*line);
      if (!found && !name.empty() && message.is_object() && message.contains(name)) found = message;
    }
    return found;
  }

  /// Waits at most `limit` for a message of that name.
  std::optional<Json> await(std::string_view name, Millis limit = 20s) {
    for (Millis waited{0}; waited < limit; waited += kStep) {
      if (auto found = drain(name)) return found;
      loop_.advance(kStep);
    }
    return std::nullopt;
  }

  static constexpr Millis kStep = 10ms;

 private:
  EventLoop& loop_;
  std::optional<lan::RawPeer> peer_;
};

Json handshook(const Options& options, const std::string& handle, std::size_t padding = 0) {
  Json data{{"gameName", gs::kGameKey},
            {"clientBuildNum", bot::currentBuild().clientBuildNum},
            {"metaDataVersion", bot::currentBuild().metaDataVersion}};
  if (padding > 0) data["padding"] = std::string(padding, 'x');
  return {{"_handshook", 1}, {"key", options.key}, {"handle", handle}, {"data", data}};
}

/// Ann and Bob in a started game of two, and its id.
std::string startGame(Peer& ann, Peer& bob, const Options& options) {
  ann.say(handshook(options, "Ann"));
  bob.say(handshook(options, "Bob"));
  if (!ann.await("_client_confirmed") || !bob.await("_client_confirmed"))
    throw std::runtime_error("no handshake");
  ann.say({{"_create_game", 1}, {"params", {{"name", gs::kGameKey}, {"players_max", 2}}}});
  const auto created = ann.await("_game_create");
  if (!created) throw std::runtime_error("no game");
  const std::string game = created->at("game_id");
  bob.say({{"_join_game", 1}, {"game_id", game}});
  bob.await("_game_join");
  ann.say({{"_set_game_player_loc", 1}, {"type", 1}});
  bob.say({{"_set_game_player_loc", 2}, {"type", 1}});
  if (!ann.await("_game_start") || !bob.await("_game_start")) throw std::runtime_error("no start");
  return game;
}

/// How long a chat line of Ann's takes to reach Bob, or nothing when it does not within the limit.
std::optional<Millis> chatTime(EventLoop& loop, Peer& ann, Peer& bob) {
  ann.drain();
  bob.drain();
  const Millis sent = loop.now();
  ann.say({{"_game_msg", "still here"}});
  if (!bob.await("_game_msg")) return std::nullopt;
  return loop.now() - sent;
}

void report(EventLoop& loop, Peer& ann, Peer& bob, int attackersLeft) {
  const bool connected = !ann.isClosed() && !bob.isClosed();
  const std::optional<Millis> chat = connected ? chatTime(loop, ann, bob) : std::nullopt;
  gs::printLine(fmt::format(R"({{"seated_connected":{},"chat_ms":{},"attackers_connected":{}}})", connected,
                            chat ? std::to_string(chat->count()) : "null", attackersLeft));
}

/// Strangers with padded handshake data join the started game and leave it, again and again.
void storm(const Options& options) {
  constexpr std::size_t kPadding = 1800;
  EventLoop loop(EventLoop::Clock::Real);
  const auto network = gs::makeAsioNetwork();
  Peer ann(loop, *network, options), bob(loop, *network, options);
  const std::string game = startGame(ann, bob, options);
  std::deque<Peer> strangers;
  for (int i = 0; i < options.attackers; ++i) {
    Peer& stranger = strangers.emplace_back(loop, *network, options);
    stranger.say(handshook(options, fmt::format("Stranger{}", i), kPadding));
  }
  for (Peer& stranger : strangers) {
    for (int round = 0; round < options.rounds; ++round) {
      stranger.say({{"_join_game", 1}, {"game_id", game}});
      stranger.say({{"_player_leave_game_started", 1}});
    }
  }
  // Each connection is read one line a poll, and the handshake and the lines of the rounds are all there is.
  const Millis lasting = (2 * options.rounds + 1) * gs::kPollPeriod + 5s;
  for (Millis waited{0}; waited < lasting; waited += Peer::kStep) {
    for (Peer& peer : strangers) peer.drain();
    ann.drain();
    bob.drain();
    loop.advance(Peer::kStep);
  }
  report(loop, ann, bob,
         static_cast<int>(std::ranges::count_if(strangers, [](Peer& p) { return !p.isClosed(); })));
}

/// Connections that have shaken hands each begin a line of nearly the longest length and never end it.
void halfLines(const Options& options) {
  constexpr std::size_t kPiece = 64 * 1024;
  EventLoop loop(EventLoop::Clock::Real);
  const auto network = gs::makeAsioNetwork();
  Peer ann(loop, *network, options), bob(loop, *network, options);
  startGame(ann, bob, options);
  std::deque<Peer> holders;
  for (int i = 0; i < options.attackers; ++i) {
    Peer& holder = holders.emplace_back(loop, *network, options);
    holder.say(handshook(options, fmt::format("Holder{}", i)));
    holder.write(R"({"_game_msg":")");
  }
  const std::string piece(kPiece, 'a');
  for (std::size_t sent = 0; sent + kPiece < gs::kMaxLineBytes; sent += kPiece) {
    for (Peer& holder : holders) {
      if (!holder.isClosed()) holder.write(piece);
    }
    ann.drain();
    bob.drain();
    loop.advance(gs::kPollPeriod);
  }
  loop.advance(std::chrono::seconds(options.seconds));
  report(loop, ann, bob,
         static_cast<int>(std::ranges::count_if(holders, [](Peer& p) { return !p.isClosed(); })));
}

}  // namespace
}  // namespace velmora::load

int main(int argc, char** argv) {
  velmora::load::Options options;
  CLI::App app{"Plays many games at once on a Velmora server."};
  app.add_option("--host", options.server.host, "The server's address")->capture_default_str();
  app.add_option("--port", options.server.port, "The server's port")->capture_default_str();
  app.add_option("--key", options.key, "The server's connection key")->required();
  app.add_option("--games", options.games, "How many games")->capture_default_str();
  app.add_option("--seconds", options.seconds, "How long to play, once all have connected")
      ->capture_default_str();
  using velmora::load::Attack;
  const std::map<std::string, Attack> attacks{{"storm", Attack::Storm}, {"half-lines", Attack::HalfLines}};
  app.add_option("--attack", options.attack,
                 "Instead of games, a game of two attacked: 'storm' (strangers join and leave it) or "
                 "'half-lines' (connections that never end a long line, held for --seconds)")
      ->transform(CLI::CheckedTransformer(attacks));
  app.add_option("--attackers", options.attackers, "How many connections attack")->capture_default_str();
  app.add_option("--rounds", options.rounds, "How often each stranger joins and leaves")
      ->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  switch (options.attack) {
    case Attack::None: velmora::load::run(options); break;
    case Attack::Storm: velmora::load::storm(options); break;
    case Attack::HalfLines: velmora::load::halfLines(options); break;
  }
}
