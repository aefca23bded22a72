/// A player without a screen: it takes a seat through a real client and lets the computer choose its moves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gs/client/varkon_gs_client.h"
#include "rules/ai/computer_table.h"

namespace velmora::bot {

struct Plan {
  /// With `act` JOIN, it joins the first open game that has the same tag.
  gs::GameParams game;
  rules::Seat seat{1};
  std::vector<rules::Seat> computerSeats;
  std::uint64_t seed = 0;
};

/// The parameters of a public game on the local network.
gs::GameParams localGame(gs::GameStartAction act, int seats);
/// A handshake record that a server of this build confirms, and pushes no rules data for.
gs::PlayerRecord currentBuild();

/// It starts when the client is confirmed, and asks to rejoin after every failure.
class Bot {
 public:
  Bot(EventLoop& loop, gs::VarkonGSClient& client, Plan plan);
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  /// Null until it is in a game.
  const rules::Replica* replica() const { return table_ ? &table_->replica() : nullptr; }
  int turn() const { return table_ ? table_->replica().progress.turn() : 0; }
  /// Null until the game is over.
  const rules::GameDone* result() const { return table_ && table_->result() ? &*table_->result() : nullptr; }
  int failures() const { return failures_; }

 private:
  void findGame();
  void join(const gs::msg::GameList& list);
  void follow(const rules::PlayersInfo& info);
  void play(const std::vector<rules::TurnData>& moves);
  void rejoin();

  EventLoop& loop_;
  gs::VarkonGSClient& client_;
  Plan plan_;
  rules::RulesData rules_ = rules::consts_nevix();
  std::optional<rules::ComputerTable> table_;
  bool askedForSeats_ = false;
  int failures_ = 0;
  Timer listTimer_;
  Subscriptions subscriptions_;
};

}  // namespace velmora::bot
