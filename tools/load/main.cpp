// velmora-load: keeps a server busy with four-seat games, each seat on a connection of its own.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <deque>

#include "bot/bot.h"
#include "gs/net/asio_network.h"
#include "host/process.h"

namespace velmora::load {
namespace {

constexpr int kSeatsPerGame = 4;

struct Options {
  gs::Endpoint server{"127.0.0.1", gs::gameServerRemotePort};
  std::string key;
  int games = 250;
  int seconds = 60;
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
  CLI11_PARSE(app, argc, argv);
  velmora::load::run(options);
}
