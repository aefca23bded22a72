#include "lobby/lobby.h"

#include "app/scene_names.h"
#include "lobby/connection_alert.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/notices.h"

namespace velmora::lobby {
namespace {

constexpr double kChatHeight = 200;
constexpr double kMargin = 10;

Rect chatArea(const Rect& safe) {
  return {safe.left + kMargin, safe.bottom() - kMargin - kChatHeight, safe.width - 2 * kMargin, kChatHeight};
}

}  // namespace

Lobby::Lobby(app::Core& itsCore, gs::varkonGSManager& client, gs::serverMediator& mediator,
             services::SocialHandler& social)
    : Screen(itsCore), client_(client), mediator_(mediator), social_(social), alerts_(itsCore.stage) {}

void Lobby::onCreate(const platform::SceneParams& /*params*/) {
  ui::createBG(core, view);
  addCornerButton("home", [this] { leaveTo(scenes::MenuScreenName); });

  addChat();
  if (core.character.getCurrGameParams().act == gs::GameStartAction::JOIN) {
    joinList_.emplace(core, client_, *this, kChatHeight + 2 * kMargin,
                      [this](const auto& game) { join(game); });
  } else {
    createForm_.emplace(core, social_, *this, [this] { startGame(); });
  }

  subscriptions_.push_back(client_.suppressDefaultAlerts());
  subscriptions_.push_back(mediator_.SetListener(
      [this](gs::connectResults result, const std::string& detail) { onConnectResult(result, detail); }));
  connect();
}

void Lobby::onExit() {
  subscriptions_.clear();
  alerts_.dismiss();
  if (joinList_) joinList_->stopRefreshing();
  if (chat_) chat_->activate(false, ChatType::Global);
}

void Lobby::addChat() {
  ChatView& chat = chat_.emplace(core, core.consts, client_, view,
                                 ChatOptions{.area = chatArea(core.stage.metrics().safe)});
  ui::onEveryResize(chat.view(),
                    [&chat](const platform::Metrics& metrics) { chat.setArea(chatArea(metrics.safe)); });
}

void Lobby::connect() {
  // It stands on the chat strip, which is dark.
  const double y = chatArea(core.stage.metrics().safe).centre().y;
  connecting_ = ui::showLoading(core, view,
                                {.key = "connectToServer",
                                 .belowCentre = y - ui::kCentre.y,
                                 .size = theme::messageTextFontSize,
                                 .color = theme::chatViewTextColor});
  ui::pin(connecting_, ui::kBottom);
  mediator_.start(core.character.getCurrGameParams());
}

void Lobby::onConnectResult(gs::connectResults result, const std::string& detail) {
  connecting_.remove();
  if (result == gs::connectResults::ClientConnectOK) {
    if (chat_) chat_->activate(true, ChatType::Global);
    if (joinList_) joinList_->startRefreshing();
    return;
  }
  if (joinList_) joinList_->stopRefreshing();
  const auto failure =
      result == gs::connectResults::ClientTimeout ? ConnectionFailure::Timeout : ConnectionFailure::Error;
  const auto giveUp = [this] {
    mediator_.disconnect();
    core.navigator.gotoMainScreen();
  };
  alerts_.show(connectionAlert(core.i10l, failure, detail, giveUp, [this] { connect(); }));
}

void Lobby::join(const gs::msg::GameListEntry& game) {
  if (isLeaving()) return;
  gs::GameParams& params = core.character.getCurrGameParams();
  params.gameId = game.id;
  params.host = game.host;
  params.port = game.port;
  startGame();
}

void Lobby::startGame() {
  // The game's scene takes over in the same turn of the loop, so that it hears of any failure.
  leaveAtOnce([this] { core.navigator.StartGame(scenes::lobbyScreenName); });
}

}  // namespace velmora::lobby
