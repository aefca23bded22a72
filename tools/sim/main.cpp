/// velmora-sim: plays seeded games between computer merchants, without a screen.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include "base/json.h"
#include "rules/codec/messages_json.h"
#include "sim/simulation.h"

namespace {

using namespace velmora;

// The defaults here are also those of the command line. An empty trace means that none is written.
struct Options {
  int seats = 4;
  int games = 1;
  std::uint64_t seed = 1;
  bool extended = false;
  std::string trace;
};

void writeLine(std::ostream& trace, const char* key, const Json& value) {
  trace << dumpJson({{key, value}}) << '\n';
}

/// Opens a game in the trace, and returns the observer that writes the rest of it.
sim::Observer traceGame(std::ostream& trace, const sim::Setup& setup) {
  // This line is written at once, before the game is played, so it heads the "in" and "out" lines
  // of its game. The observer keeps a reference to the stream, which therefore has to outlive it.
  writeLine(trace, "game", {{"seats", setup.seats}, {"extendedRules", setup.extendedRules}});
  return {
      .in = [&trace](const rules::TurnData& move) { writeLine(trace, "in", rules::encodeTurnData(move)); },
      .out = [&trace](const rules::GameData& data) { writeLine(trace, "out", rules::encodeGameData(data)); }};
}

void printRanking(const rules::RulesData& rules, const sim::Outcome& outcome) {
  fmt::print("After {} turns:\n", outcome.turns);
  // Places follow the order of the list, counted from 1; equal points still get different places.
  int place = 0;
  for (const rules::RankingEntry& entry : outcome.ranking) {
    fmt::print("{}. {:<10} {:>4} VP {:>4} gold\n", ++place, rules.locations[entry.locIndex].city, entry.vp,
               entry.gold);
  }
}

void simulate(const Options& options) {
  const rules::RulesData rules = rules::consts_nevix();
  std::ofstream trace;
  const auto checkTrace = [&] {
    // A stream that has failed stays failed, so one check after the last game also catches a write
    // that went wrong in the middle. The check after opening catches a path that can't be written
    // before any game is played.
    if (!trace.flush()) throw std::runtime_error("cannot write " + options.trace);
  };
  if (!options.trace.empty()) {
    trace.open(options.trace);
    checkTrace();
  }

  // One generator draws the setups of all games in turn. A seed therefore fixes the whole series,
  // and a longer series begins with the same games as a shorter one.
  Random random(options.seed);
  std::int64_t turns = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int game = 0; game < options.games; ++game) {
    const sim::Setup setup = sim::drawSetup(options.seats, options.extended, random);
    // Without a trace the observer stays empty, and no message is encoded.
    const sim::Outcome outcome =
        sim::playGame(rules, setup, trace.is_open() ? traceGame(trace, setup) : sim::Observer());
    turns += outcome.turns;
    if (options.games == 1) printRanking(rules, outcome);
  }
  // Measured before the final flush. Time spent writing the trace during the games does count
  // towards the pace.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  if (trace.is_open()) checkTrace();
  const Json summary = {
      {"games", options.games}, {"turns", turns}, {"games_per_second", options.games / seconds.count()}};
  fmt::print("{}\n", dumpJson(summary));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app(
      "Plays games between computer merchants. The last line gives the games, their turns in all, and the "
      "pace.");
  // Has to come before the options are added, since each takes over these settings when it is
  // created. It puts the default values into the help text.
  app.option_defaults()->always_capture_default();
  // drawSetup goes on until it has this many different cities, so the upper bound must not exceed
  // the number of cities.
  app.add_option("--seats", options.seats, "Seats in each game")->check(CLI::Range(2, 8));
  app.add_option("--games", options.games, "Games to play")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "The same seed gives the same games");
  app.add_flag("--extended", options.extended, "Play by the extended rules");
  app.add_option("--trace", options.trace, "Write every message to this file, as JSON lines");
  // Returns from main by itself, both for a request for help and for arguments that don't parse.
  CLI11_PARSE(app, argc, argv);

  try {
    simulate(options);
  } catch (const std::exception& error) {
    // Goes to stderr, which keeps the summary on stdout apart from failures such as a stalled game
    // or records that differ.
    fmt::print(stderr, "velmora-sim: {}\n", error.what());
    return 1;
  }
  return 0;
}
