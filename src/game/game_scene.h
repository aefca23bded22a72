/// The game screen: it builds the modules of one game, and connects them to the game-server client.
#pragma once

#include "app/activity_scene.h"
#include "game/board/chart.h"
#include "game/flow/departure.h"
#include "game/flow/seating.h"
#include "game/flow/turn_handlers.h"

namespace velmora::gs {
// A forward declaration is enough here, because the header only holds a reference to the client.
class varkonGSManager;
}

namespace velmora::game {

class GameScene final : public app::ActivityScene {
 public:
  GameScene(app::Core& core, gs::varkonGSManager& client, services::Services& services);

  void Pause() override;
  void Resume() override;
  void UserRequestedExitGame() override { departure_.exitGame(); }

  /// The game as this device knows it.
  const Match& match() const { return table_.match; }

 private:
  void onCreate(const platform::SceneParams& params) override;
  void onEnter(const platform::SceneParams& params) override;
  void onExit() override;

  Node addButtons();
  void subscribe();
  void onClientData(const Json& message);
  void onGameCreate();
  void onGameStart(const gs::msg::GameStart& start);
  void recordStart(int playerNum);
  void onGameData(const rules::GameData& message);
  void onConnectionFailure(lobby::ConnectionFailure failure, const std::string& detail);
  void saveDebugLogs();

  app::Core& core_;
  gs::varkonGSManager& client_;
  services::Services& services_;
  // Declared before the modules that refer to it, so it is built before them and destroyed after
  // them. Moving it down would hand them a table that doesn't exist yet.
  Table table_;
  Chart chart_;
  Seating seating_;
  // This and the game end must stay above the handlers, which receive references to both.
  BuildPhase building_;
  GameEnd gameEnd_;
  TurnHandlers handlers_;
  Departure departure_;
  // Declared last, so it is destroyed first, while the modules that the listeners call are still
  // alive.
  Subscriptions subscriptions_;
};

}  // namespace velmora::game
