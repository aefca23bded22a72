/// A client in the engine's own process, whose seats are all played by the computer.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "base/json.h"
#include "rules/ai/computer_table.h"
#include "rules/engine/game_client.h"

namespace velmora::sim {

class Device : public rules::GameClient {
 public:
  using Message = std::variant<rules::GameData, rules::PlayersInfo>;

  Device(const rules::RulesData& rules, std::string name, std::uint64_t seed);

  /// Hears each game-data message at the moment when the engine sends it.
  std::function<void(const rules::GameData&)> onSent;

  const std::deque<Message>& inbox() const { return inbox_; }

  /// Plays the oldest message of the inbox, and returns the moves that it calls for.
  std::vector<rules::TurnData> playNext();

  /// Loses the messages on their way, and comes back under a new id. Returns the old one.
  std::string reconnect();

  const rules::ComputerTable& table() const { return table_; }

  std::string getId() const override { return name_ + "/" + std::to_string(connections_); }
  std::string getPlayerHandle() const override { return name_; }
  const Json& getPlayerData() const override { return playerData_; }
  void send(const Json& /*message*/) override {}
  void sendGameData(const rules::GameData& message) override;
  void sendPlayersInfo(const rules::PlayersInfo& info) override { inbox_.emplace_back(info); }

 private:
  std::string name_;
  int connections_ = 1;
  Json playerData_;
  std::deque<Message> inbox_;
  rules::ComputerTable table_;
};

}  // namespace velmora::sim
