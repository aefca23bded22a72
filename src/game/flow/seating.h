/// Taking seats before the start, and handing a deserted seat to a computer player after it.
#pragma once

#include "game/table.h"
#include "gs/protocol/messages.h"

namespace velmora::game {

class Seating {
 public:
  Seating(Table& table, gs::VarkonGSClient& client);

  void onPlayersInfo(const rules::PlayersInfo& info);
  /// Tells the table who left, and the creator what the game now waits for.
  void onLeave(const gs::msg::GameLeave& leave);
  /// Clears the free cities off the board, and returns the seats in play.
  rules::Ring closeSeating();
  /// The connection was lost, and perhaps a request with it, so the player may ask again.
  void forgetRequests();
  /// Gives each card the button that it should have now.
  void showButtons();

  std::vector<std::string> humanHandles() const;

 private:
  bool hasStarted() const { return match_.gameStarted || !inPlay_.empty(); }
  /// Whether this device may hand free and deserted seats to computer players.
  bool addsComputers() const;
  void learnOwnSeat(const rules::PlayersInfo& info, const rules::SeatMap<rules::Occupant>& seated);
  void occupy(Seat seat, const rules::Occupant& occupant);
  /// A computer player gets the seat, and makes the move that it owes, if any.
  void takeOver(Seat seat);
  void vacate(Seat seat);
  void requestSeat(Seat seat);
  void showStartButton();

  Table& table_;
  Match& match_;
  gs::VarkonGSClient& client_;
  std::optional<Seat> curPlayerRequestedLocIndex_;
  /// Known once the server has started the game.
  rules::SeatSet inPlay_;
  /// Seats in play whose player has left.
  rules::SeatSet deserted_;
  Node startButton_;
  bool startRequested_ = false;
};

}  // namespace velmora::game
