// velmora-soak: plays whole apps against each other, clumsily and over a bad network, looking for failures.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <map>

#include "soak/run.h"

namespace velmora::soak {
namespace {

/// A run's exit status. Any other, and any signal, is a failure.
enum Outcome { kFinished = 0, kFailed = 1, kAbandoned = 3 };

struct Tally {
  int runs = 0;
  int gamesFinished = 0;
  int failures = 0;
};

/// Each run has a process of its own, so that a crash is counted like any other failure.
pid_t startRun(std::uint64_t seed) {
  constexpr unsigned kSecondsUntilCalledAHang = 1200;
  std::fflush(stdout);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot start a run");
  if (child > 0) return child;
  ::alarm(kSecondsUntilCalledAHang);
  try {
    std::exit(playRun(seed) ? kFinished : kAbandoned);
  } catch (const std::exception& error) {
    fmt::print("seed {}: {}\n", seed, error.what());
    std::exit(kFailed);
  }
}

void awaitOneRun(std::map<pid_t, std::uint64_t>& running, Tally& tally) {
  int status = 0;
  const auto run = running.extract(::wait(&status));
  if (run.empty()) return;
  const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
  ++tally.runs;
  if (outcome == kFinished) {
    ++tally.gamesFinished;
  } else if (outcome != kAbandoned) {
    ++tally.failures;
    fmt::print("FAILED; replay with: velmora-soak --runs 1 --seed {}\n", run.mapped());
  }
}

Tally soak(std::uint64_t runs, std::uint64_t firstSeed, std::size_t jobs) {
  Tally tally;
  std::map<pid_t, std::uint64_t> running;
  for (std::uint64_t run = 0; run < runs; ++run) {
    while (running.size() >= jobs) awaitOneRun(running, tally);
    running[startRun(firstSeed + run)] = firstSeed + run;
  }
  while (!running.empty()) awaitOneRun(running, tally);
  return tally;
}

}  // namespace
}  // namespace velmora::soak

int main(int argc, char** argv) {
  std::uint64_t runs = 10;
  std::uint64_t seed = 1;
  std::size_t jobs = 1;
  CLI::App command(
      "Plays two to four apps against each other, with random taps, cut connections and rejoins.");
  command.add_option("--runs", runs, "How many runs")->type_name("N");
  command.add_option("--seed", seed, "The first run's seed; each further run takes the next")->type_name("S");
  command.add_option("--jobs", jobs, "How many runs at once")->type_name("N")->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);

  const auto tally = velmora::soak::soak(runs, seed, jobs);
  fmt::print("{{\"runs\": {}, \"games_finished\": {}, \"failures\": {}}}\n", tally.runs, tally.gamesFinished,
             tally.failures);
  return tally.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
