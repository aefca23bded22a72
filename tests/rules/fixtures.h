/// Records and games to test the rules with.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/json.h"
#include "rules/build_moves.h"
#include "rules/codec/player_data_json.h"
#include "rules/engine/game_nevix.h"
#include "sim/device.h"

namespace velmora::rules {

inline const RulesData kRules = consts_nevix();

/// A record in a failure reads as it goes on the wire.
inline void PrintTo(const PlayerData& data, std::ostream* out) {
  *out << dumpJson(wire::writePlayerData(data));
}

inline TileRef tileNamed(std::string_view name) {
  for (const auto& tiles : kRules.tiles) {
    for (const Tile& tile : tiles) {
      if (tile.name == name) return tile.ref();
    }
  }
  throw std::invalid_argument("no such tile");
}

/// Gives a record a facility for nothing, in the first empty cell.
inline CellRef build(PlayerData& data, std::string_view name, int workers = 1) {
  const TileRef tile = tileNamed(name);
  const auto cells = data.facilities(tile.type);
  std::size_t cell = 0;
  while (cells[cell].built()) ++cell;
  cells[cell].id = tile.id;
  data.idle[tile.type] += workers;
  for (int i = 0; i < workers; ++i) assignWorker(kRules, data, {tile.type, cell});
  return {tile.type, cell};
}

inline Stock stockOf(std::initializer_list<std::pair<GP, int>> counts) {
  Stock stock;
  for (const auto& [position, count] : counts) stock[position] = count;
  return stock;
}

inline void sail(PlayerData& data, std::size_t cell, int target, std::initializer_list<GP> units) {
  data.ships[cell].target = static_cast<Seat>(target);
  std::ranges::copy(units, data.ships[cell].cargo.begin());
}

inline SeatSet seats(std::initializer_list<int> numbers) {
  SeatSet set;
  for (const int seat : numbers) set.insert(static_cast<Seat>(seat));
  return set;
}

inline Records startRecords(std::initializer_list<int> numbers) {
  Records records;
  for (const Seat seat : seats(numbers)) records[seat] = startRecord(kRules, numbers.size(), seat);
  return records;
}

/// The messages of one type in a device's inbox.
template <class Message>
std::vector<Message> received(const sim::Device& device) {
  std::vector<Message> found;
  for (const sim::Device::Message& message : device.inbox()) {
    if constexpr (std::is_same_v<Message, PlayersInfo>) {
      if (const auto* info = std::get_if<PlayersInfo>(&message)) found.push_back(*info);
    } else {
      if (const auto* data = std::get_if<Message>(std::get_if<GameData>(&message))) found.push_back(*data);
    }
  }
  return found;
}

/// An engine with three devices at hand, of which only the creator has joined.
struct TestGame {
  explicit TestGame(const GameInfo& options, std::uint64_t seed = 1, RulesData rulesData = kRules)
      : rules(std::move(rulesData)),
        creator(rules, "Creator", seed + 1),
        guest(rules, "Guest", seed + 2),
        other(rules, "Other", seed + 3),
        engine(loop, rules, {.game_id = "game", .gameInfo = options, .seed = seed}, creator) {}

  void sit(sim::Device& device, int seat, PlayerType type = PlayerType::Human) {
    engine.addPlayer(device);
    engine.setPlayerLocation(device, {static_cast<Seat>(seat), type});
  }

  const TurnProgress& progress() const { return engine.table()->progress; }

  /// Every device plays its inbox; the moves that this calls for are then on their way.
  void deliver() {
    for (sim::Device* device : {&creator, &guest, &other}) {
      while (!device->inbox().empty()) {
        for (const TurnData& move : device->playNext()) onTheirWay.emplace_back(device, move);
      }
    }
  }

  /// The engine takes one move, or else its next timed step. False when it has neither.
  bool stepEngine() {
    if (!onTheirWay.empty()) {
      engine.setPlayerTurnData(*onTheirWay.front().first, onTheirWay.front().second);
      onTheirWay.pop_front();
      return true;
    }
    const auto wait = loop.timeToNextTimer();
    if (wait) loop.advance(*wait);
    return wait.has_value();
  }

  void playUntil(int turn, TurnStep step) {
    deliver();
    while ((progress().turn() != turn || progress().step() != step) && stepEngine()) deliver();
  }

  void playOn() { playUntil(0, TurnStep::NotStarted); }

  void loseMovesOf(const sim::Device& device) {
    std::erase_if(onTheirWay, [&](const auto& move) { return move.first == &device; });
  }

  RulesData rules;
  EventLoop loop{EventLoop::Clock::Virtual};
  sim::Device creator;
  sim::Device guest;
  sim::Device other;
  Game_nevix engine;
  std::deque<std::pair<sim::Device*, TurnData>> onTheirWay;
};

}  // namespace velmora::rules
