/*
 * Puts a few simulated devices, all drawn from one seed, into a game and has a clumsy player act
 * on each until nobody is in a game any more. Constructing a Run sets up the game; play() then
 * alternates one step per person with a slice of loop time. A long standstill ends in an exception
 * describing the screens, unless a remote game has lost its creator.
 */
#include "soak/run.h"

#include <fmt/core.h>

#include <algorithm>

#include "harness/record_watch.h"
#include "harness/routes.h"
#include "harness/world.h"
#include "soak/chance.h"
#include "soak/person.h"

namespace velmora::soak {
namespace {

using harness::Mode;

constexpr Millis kStep = 250ms;
/// Well beyond the longest suspend, outage and round of reconnects put together.
constexpr Millis kLongestWait = 10min;

// Adding or moving a draw changes what the same seed gives from there on.
harness::DeviceOptions drawDevice(Random& random) {
  constexpr std::array kNames{"Dido", "Hanno", "Ace"};
  return {.nickname = oneOf(random, kNames),
          .help = oneIn(random, 3),
          .database = fmt::format(R"({{"showGameMsg": {}, "animateShipMovement": {}}})",
                                  oneIn(random, 8) ? 1 : 4, oneIn(random, 4)),
          .window = oneOf(random, kWindowShapes),
          .framePeriod = oneOf(random, std::array{50ms, 250ms, 250ms}),
          .seed = random.next()};
}

class Run {
 public:
  explicit Run(Random random) {
    // Repeats set the odds: five Local, four Remote and one Single in ten.
    constexpr std::array kModes{Mode::Local,  Mode::Local,  Mode::Local,  Mode::Local,  Mode::Local,
                                Mode::Remote, Mode::Remote, Mode::Remote, Mode::Remote, Mode::Single};
    mode_ = oneOf(random, kModes);
    const int people = mode_ == Mode::Single ? 2 : random.between(2, 4);
    const harness::GameSetUp setUp{mode_, random.between(people, 8), oneIn(random, 2)};
    if (mode_ == Mode::Remote) world_.startRemoteServer();

    // The creator must come first: the others need a game to join, and hasLostItsCreator() looks
    // at the front. In Single mode both people create their own.
    for (int person = 0; person < people; ++person) {
      harness::Device& device = world_.addDevice(drawDevice(random));
      if (person == 0 || mode_ == Mode::Single) {
        harness::createGame(device, setUp);
      } else {
        harness::joinGame(device, mode_);
      }
      watch_.add(device);
      people_.emplace_back(device, random.fork());
    }
  }

  bool play() {
    while (const std::size_t present = countPresent()) {
      // The count is taken before the round, so someone walking out now lowers it only in the
      // next.
      for (Person& person : people_) person.step(mode_ == Mode::Single ? 1 : present);
      // The condition stays false, so the loop runs the whole step while the records are checked
      // along the way.
      world_.loop.runUntil([this] { return watch_.check(), false; }, kStep);
      if (std::ranges::any_of(people_, isStuck)) {
        if (hasLostItsCreator()) break;
        throw std::runtime_error("the game has stopped advancing" + describeScreens());
      }
    }
    // The flag stays set once raised, so people who have already left still count.
    return std::ranges::any_of(people_, &Person::hasSeenTheEnd);
  }

 private:
  static bool isStuck(const Person& person) { return person.isInGame() && person.waiting() > kLongestWait; }

  std::size_t countPresent() const {
    return static_cast<std::size_t>(std::ranges::count_if(people_, &Person::isInGame));
  }

  /// A remote server keeps the game of a creator who vanished, waiting for a return that may never come.
  bool hasLostItsCreator() const { return mode_ == Mode::Remote && !people_.front().isInGame(); }

  // Only a device that owes a move or whose game has ended gets its screen described. Seat 0 and
  // owing -1 mean none.
  std::string describeScreens() const {
    std::string text;
    for (const Person& person : people_) {
      const game::Match* match = harness::matchOf(person.device());
      if (match == nullptr) continue;
      const auto seat = match->curPlayerLocIndex;
      const auto owed = seat ? match->progress().owedBy(*seat) : std::nullopt;
      const std::string screen = owed || match->gameEnded ? person.device().driver.describe() : "";
      text += fmt::format("\n  seat {}, turn {}, step {}, owing {}: {}", seat ? number(*seat) : 0,
                          match->progress().turn(), static_cast<int>(match->progress().step()),
                          owed ? static_cast<int>(*owed) : -1, screen);
    }
    return text;
  }

  Mode mode_ = Mode::Single;
  harness::World world_;
  harness::RecordWatch watch_;
  // A deque grows at its end without moving the people already in it.
  std::deque<Person> people_;
};

}  // namespace

bool playRun(std::uint64_t seed) {
  return Run(Random(seed)).play();
}

}  // namespace velmora::soak
