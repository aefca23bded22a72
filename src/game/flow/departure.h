/// Every way out of a game: the home button, the creator's cancel, and a connection that fails.
#pragma once

#include "game/table.h"
#include "gs/protocol/messages.h"
#include "lobby/connection_alert.h"

namespace velmora::services {
class ParseInteg;
}

namespace velmora::game {

/// The game is left once, whichever way comes first.
class Departure {
 public:
  Departure(Table& table, app::Core& core, gs::VarkonGSClient& client, services::ParseInteg& parseInteg);

  bool isLeaving() const { return leaving_; }

  void onHomeButton();
  /// Tells the server, counts a quit, and goes to the menu.
  void exitGame();
  void onCancel(gs::msg::GameCancel::Reason reason);
  void onConnectionFailure(lobby::ConnectionFailure failure, const std::string& detail);
  /// The scene has been left, so nothing more may happen.
  void close();

 private:
  void gotoMenuAfter(Millis delay);
  void tellAndLeave(const char* titleKey, const char* textKey);

  Table& table_;
  const Match& match_;
  app::Core& core_;
  gs::VarkonGSClient& client_;
  services::ParseInteg& parseInteg_;
  platform::Alerts alerts_;
  /// Holds the boxes that the home button opens.
  Group dialogs_;
  bool leaving_ = false;
  /// Runs also while the game is paused.
  Timer toMenu_;
};

}  // namespace velmora::game
