/// Connects to the game server, and lets the player create a game there or join one.
#pragma once

#include <optional>
#include <string>

#include "gs/server_mediator.h"
#include "lobby/chat_view.h"
#include "lobby/create_form.h"
#include "lobby/join_list.h"
#include "platform/native/alert.h"
#include "ui/screen.h"

namespace velmora::lobby {

class Lobby final : public ui::Screen {
 public:
  Lobby(app::Core& itsCore, gs::varkonGSManager& client, gs::serverMediator& mediator,
        services::SocialHandler& social);

 private:
  void onCreate(const platform::SceneParams& params) override;
  /// The connection is kept: the game goes on with it, and the menu ends it.
  void onExit() override;

  void addChat();
  void showLoading(std::string key);
  void connect();
  void onConnectResult(gs::connectResults result, const std::string& detail);
  void join(const gs::msg::GameListEntry& game);
  void startGame();

  gs::varkonGSManager& client_;
  gs::serverMediator& mediator_;
  services::SocialHandler& social_;

  std::optional<ChatView> chat_;
  std::optional<CreateForm> createForm_;
  std::optional<JoinList> joinList_;
  /// Connecting, or on the way to the game.
  ui::Text loading_;
  /// Until the game's scene takes over, a failure of the connection is the lobby's to show.
  Subscription gameStart_;
  platform::Alerts alerts_;
  Subscriptions subscriptions_;
};

}  // namespace velmora::lobby
