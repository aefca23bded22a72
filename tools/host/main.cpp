// velmora-host: the game's own server with no window and no advertising, standing in for the remote one.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "gs/net/asio_network.h"
#include "gs/net/line_channel.h"
#include "gs/protocol/constants.h"
#include "gs/server/varkon_gs.h"
#include "host/load_meter.h"
#include "host/memory_return.h"
#include "host/process.h"

namespace velmora::host {
namespace {

/// How often the server looks whether memory should go back to the system.
constexpr Millis kTrimPeriod = 5s;

// `main` binds the command line straight to these members, so the values here are what holds when
// an option is left out.
struct Options {
  // The loopback address takes connections from this machine alone; `--bind` widens that.
  gs::Endpoint ownEnd{"127.0.0.1", gs::gameServerRemotePort};
  std::string key;
  // Differs from start to start; a run that should repeat its draws needs `--seed`.
  std::uint64_t seed = std::random_device()();
  std::optional<int> reportSeconds;
  gs::ServerLimits limits;
};

// False when the server could not start listening, which `main` turns into exit status 1. True
// after a signal has ended the loop.
bool serve(const Options& options) {
  allowManySockets();
  // Threads inherit the signal mask of the one that starts them, so this comes before anything
  // that may start a thread. In a thread that did not block them, the signals would still end the
  // process.
  holdStopSignals();
  EventLoop loop(EventLoop::Clock::Real);
  const auto network = gs::makeAsioNetwork();
  gs::VarkonGS server({loop, *network, gs::printLine}, options.key, Random(options.seed), options.limits);
  if (server.serveDedicated(options.ownEnd)) return false;
  // The address is asked of the server, not taken from the options, since port 0 leaves the choice
  // to the system.
  gs::printLine(fmt::format("listening on {}:{}", server.ownEnd().host, server.ownEnd().port));

  std::optional<LoadMeter> meter;
  // Declared after the loop and the server, the meter is destroyed before them, as its destructor
  // still uses the loop.
  if (options.reportSeconds) meter.emplace(loop, server, std::chrono::seconds(*options.reportSeconds));
  MemoryReturn memoryReturn;
  // The callback refers to locals of this function, and the timer is declared after them so that
  // it goes first. Queued bytes and unfinished lines are added up as one amount.
  const Timer trimming = loop.every(kTrimPeriod, [&] {
    if (memoryReturn.dueAfter(server.getClientCount(), server.getQueuedBytes() + server.getHeldLineBytes()))
      returnFreeMemory();
  });
  while (!askedToStop()) loop.advance(gs::kPollPeriod);
  return true;
}

}  // namespace
}  // namespace velmora::host

int main(int argc, char** argv) {
  velmora::host::Options options;
  CLI::App app{"Runs a Velmora game server until it is interrupted."};
  app.add_option("--bind", options.ownEnd.host, "The address to listen on")->capture_default_str();
  app.add_option("--port", options.ownEnd.port, "The port to listen on; 0 takes a free one")
      ->capture_default_str();
  app.add_option("--key", options.key, "The connection key that clients must present: any text but none")
      ->required()
      ->check([](const std::string& key) { return key.empty() ? "The key must not be empty" : ""; });
  app.add_option("--per-address", options.limits.connectionsPerAddress,
                 "How many connections one address may hold")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--connections", options.limits.connectionsInAll, "How many connections it holds in all")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--handshakes", options.limits.handshakesInAll,
                 "How many of the connections may be in their handshake at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--open-games-per-address", options.limits.openGamesPerAddress,
                 "How many games that are open (not yet started) one address may hold")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "Decides the games' draws");
  app.add_option("--report", options.reportSeconds, "Print the server's load every so many seconds")
      ->check(CLI::PositiveNumber);
  // Returns from `main` on a bad command line, and also after `--help`, so the server starts only
  // with options that passed their checks.
  CLI11_PARSE(app, argc, argv);
  return velmora::host::serve(options) ? 0 : 1;
}
