#include "sim/simulation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/engine/game_nevix.h"
#include "sim/device.h"

namespace velmora::sim {
namespace {

using namespace rules;

bool hasCountBelowZero(const PlayerData& data) {
  const auto anyBelowZero = [](const auto& counts) { return std::ranges::min(counts) < 0; };
  const auto anyUnderstaffed = [&](Kind kind) {
    return std::ranges::any_of(data.facilities(kind),
                               [](const FacilitySlot& slot) { return slot.workers < 0; });
  };
  return anyBelowZero(data.stock) || anyBelowZero(data.production) || anyBelowZero(data.storage) ||
         anyBelowZero(data.idle) || anyBelowZero(data.bonusSingular) || anyBelowZero(data.bonusMulti) ||
         data.idleCap < 0 || std::ranges::any_of(data.supply, anyBelowZero) ||
         std::ranges::any_of(kFacilityKinds, anyUnderstaffed);
}

void checkRecords(const Records& device, const Records& engine) {
  if (device != engine) throw std::logic_error("the device's records differ from the engine's");
  for (const auto& record : device) {
    if (hasCountBelowZero(record.second)) throw std::logic_error("a record holds a count below zero");
  }
}

void takeSeats(Game_nevix& game, Device& device, const SeatSet& seats) {
  for (const Seat seat : seats) {
    game.setPlayerLocation(
        device, {.seat = seat, .type = seat == *seats.begin() ? PlayerType::Human : PlayerType::AI});
  }
}

void playInbox(Game_nevix& game, Device& device, const Observer& observer) {
  while (!device.inbox().empty()) {
    for (const TurnData& move : device.playNext()) {
      if (observer.in) observer.in(move);
      game.setPlayerTurnData(device, move);
    }
  }
}

}  // namespace

Setup drawSetup(int seatCount, bool extendedRules, Random& random) {
  Setup setup{.extendedRules = extendedRules, .seed = random.next()};
  while (std::cmp_less(setup.seats.size(), seatCount)) {
    setup.seats.insert(static_cast<Seat>(random.between(number(kSeats.front()), number(kSeats.back()))));
  }
  return setup;
}

Outcome playGame(const RulesData& rules, const Setup& setup, const Observer& observer) {
  EventLoop loop(EventLoop::Clock::Virtual);
  Random random(setup.seed);
  Device device(rules, "Merchant", random.next());
  device.onSent = observer.out;
  const GameInfo options{.players_max = static_cast<int>(setup.seats.size()),
                         .allowAI = true,
                         .extendedRules = setup.extendedRules};
  Game_nevix game(loop, rules, {.gameInfo = options, .seed = random.next()}, device);
  takeSeats(game, device, setup.seats);

  const Replica& replica = device.table().replica();
  for (;;) {
    playInbox(game, device, observer);
    if (const auto& result = device.table().result()) return {replica.progress.turn(), result->list};
    if (replica.progress.step() == TurnStep::Produced) checkRecords(replica.players, game.table()->players);
    const std::optional<Millis> wait = loop.timeToNextTimer();
    if (!wait) throw std::logic_error("the game has stalled");
    loop.advance(*wait);
  }
}

}  // namespace velmora::sim
