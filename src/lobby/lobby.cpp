/*
 * Covers the time from the choice to create or join until the game starts. Creation builds the
 * chat and either the join list or the create form, then connects. The results reach one listener,
 * which turns on the chat and the list's refreshing, or shows an alert that can try again. The
 * form and the list both end in the same start, which waits until the loading label is drawn; a
 * failure before that calls the start off.
 */
#include "lobby/lobby.h"

#include <algorithm>

#include "app/scene_names.h"
#include "lobby/connection_alert.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/notices.h"

namespace velmora::lobby {
namespace {

constexpr double kChatHeight = 200;
constexpr double kMargin = 10;
constexpr double kLoadingBelowCentre = 288;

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
    // One of the two is made, never both, so later code tests joinList_ before using it.
    joinList_.emplace(core, client_, *this, kChatHeight + 2 * kMargin,
                      [this](const auto& game) { join(game); });
  } else {
    createForm_.emplace(core, social_, *this, [this] { startGame(); });
  }

  subscriptions_.push_back(client_.suppressDefaultAlerts());
  // Set before connect(), so that even an immediate result is heard.
  subscriptions_.push_back(mediator_.SetListener(
      [this](gs::connectResults result, const std::string& detail) { onConnectResult(result, detail); }));
  connect();
}

void Lobby::onExit() {
  gameStart_.cancel();
  // These callbacks hold `this`; dropping them keeps late results from a screen that has been
  // left.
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

void Lobby::showLoading(std::string key) {
  loading_ = ui::showLoading(
      core, view,
      {.key = std::move(key), .belowCentre = kLoadingBelowCentre, .size = theme::messageTextFontSize});
  // Dark ink would not read on the chat strip, so where the label would lie on it, it sits on top of it.
  const double clearOfChat = chatArea(core.stage.metrics().safe).top - loading_.height() / 2;
  // Y grows downwards, so the smaller value is the higher place. With the chat's top at 500 and a
  // label 40 high, the label's y goes no lower than 480, converted to the view's own units.
  loading_.setY(std::min(loading_.y(), view.toLocal({0, clearOfChat}).y));
  ui::pin(loading_, ui::kBottom);
}

void Lobby::connect() {
  showLoading("connectToServer");
  mediator_.start(core.character.getCurrGameParams());
}

void Lobby::onConnectResult(gs::connectResults result, const std::string& detail) {
  const bool connected = result == gs::connectResults::ClientConnectOK;
  if (gameStart_.active() && !connected) {
    // The game's scene would not hear of this failure, so the player stays here to see it.
    gameStart_.cancel();
    stay();
  }
  // During a start the label stays, because it then tells of the game being loaded and not of the
  // connection.
  if (!gameStart_.active()) loading_.remove();
  if (connected) {
    if (chat_) chat_->activate(true, ChatType::Global);
    if (joinList_) joinList_->startRefreshing();
    return;
  }
  // Without this the timer would go on asking after the failure. A later success starts it again.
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
  // A tap while the screen is already leaving must not change the parameters of the game being
  // started.
  if (isLeaving()) return;
  gs::GameParams& params = core.character.getCurrGameParams();
  params.gameId = game.id;
  params.host = game.host;
  params.port = game.port;
  startGame();
}

void Lobby::startGame() {
  leaveAtOnce([this] {
    showLoading("loading");
    // Building the game's scene takes a while, which the label tells of only once it is on the screen.
    gameStart_ = core.stage.afterDrawing([this] { core.navigator.StartGame(scenes::lobbyScreenName); });
  });
}

}  // namespace velmora::lobby
