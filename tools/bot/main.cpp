// velmora-bot: one player of a game on the local network, whose moves the computer chooses. It prints a
// line for each turn and each lost connection, and last of all the ranking.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/json.h"
#include "bot/bot.h"
#include "bot/plain_owner.h"
#include "gs/net/asio_network.h"
#include "gs/server_mediator.h"
#include "rules/codec/messages_json.h"

namespace velmora::bot {
namespace {

struct Options {
  std::string name = "bot";
  std::string key;
  // Empty means joining a game that someone else hosts.
  std::optional<int> seatsToCreate;
  int seat = 1;
  std::uint64_t seed = 1;
};

// Prints progress as events arrive. The caller keeps the returned subscriptions for as long as it
// wants the lines.
Subscriptions narrate(gs::ClientEvents& events) {
  Subscriptions lines;
  lines.push_back(events.ClientError.on([](const std::string& text) { gs::printLine("lost: " + text); }));
  lines.push_back(events.ClientTimeout.on([](const std::string& text) { gs::printLine("lost: " + text); }));
  lines.push_back(events.GameData.on([](const rules::GameData& data) {
    if (const auto* turn = std::get_if<rules::NewTurn>(&data))
      gs::printLine(fmt::format("turn {}", turn->start.turn));
    // A whole game state, rather than a single turn, is taken as the sign of a rejoin.
    if (std::holds_alternative<rules::GameState>(data)) gs::printLine("rejoined");
  }));
  return lines;
}

// Runs one game on the real clock. True means it reached a result and the ranking was printed; a
// canceled game, or one still going after an hour, gives false.
bool playOneGame(const Options& options) {
  constexpr Millis kLongestGame = 1h;
  EventLoop loop(EventLoop::Clock::Real);
  const auto network = gs::makeAsioNetwork();
  const gs::Environment environment{loop, *network, gs::printLine};
  PlainOwner owner(options.name, {.gameServerLocalKey = options.key});
  gs::varkonGSManager client(environment, owner, {});
  // The seed is used twice: here for the mediator's random numbers, and below for the bot's table.
  gs::serverMediator mediator(environment, client, owner, Random(options.seed));

  const auto act = options.seatsToCreate ? gs::GameStartAction::CREATE : gs::GameStartAction::JOIN;
  // When joining, the seat count is passed as 0.
  const gs::GameParams game = localGame(act, options.seatsToCreate.value_or(0));
  // The bot must exist before the mediator starts, since it begins on the client's connect event.
  // It is declared after the client because it holds a reference to it, and so is destroyed first.
  const Bot bot(loop, client,
                {.game = game, .seat = static_cast<rules::Seat>(options.seat), .seed = options.seed});
  const Subscriptions narration = narrate(client.events);
  bool canceled = false;
  const Subscription cancel = client.events.GameCancel.on([&](const auto&) { canceled = true; });

  mediator.start(game);
  // The loop runs until one of the two endings, and the result is looked at again afterwards
  // because a cancel or the time limit also ends it.
  loop.runUntil([&] { return bot.result() || canceled; }, kLongestGame);
  if (!bot.result()) return false;
  gs::printLine(dumpJson(rules::encodeGameData(*bot.result())));
  return true;
}

}  // namespace
}  // namespace velmora::bot

int main(int argc, char** argv) {
  velmora::bot::Options options;
  CLI::App app{"Plays one seat of a Velmora game on the local network."};
  app.add_option("--key", options.key, "The local connection key")->required();
  app.add_option("--name", options.name, "The player's name");
  app.add_option("--create", options.seatsToCreate, "Host a game of this many seats, rather than join one")
      ->check(CLI::Range(2, 8));
  app.add_option("--seat", options.seat, "The city to sit in")->check(CLI::Range(1, 8));
  app.add_option("--seed", options.seed, "Decides the game's draws and the player's moves");
  // This macro returns from `main` by itself on a bad argument or `--help`, so no game starts
  // then.
  CLI11_PARSE(app, argc, argv);
  // The exit code is 0 only for a game played to its end.
  return velmora::bot::playOneGame(options) ? 0 : 1;
}
