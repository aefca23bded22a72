/*
 * Builds the modules of one game around a shared table, and routes the client's events to them.
 * Entering subscribes first and then creates or joins the game. The start event fixes the seats,
 * draws the ring and starts the queue, through which game data then reaches the turn handlers one
 * message at a time. Leaving the scene drops the subscriptions before it stops the modules.
 */
#include "game/game_scene.h"

#include <memory>

#include "app/core.h"
#include "app/scene_names.h"
#include "base/files.h"
#include "base/json.h"
#include "gs/varkon_gs_manager.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/button.h"
#include "ui/layout.h"

namespace velmora::game {
using lobby::ConnectionFailure;

// Members are built in the order of their declaration, not of this list. The table comes first
// because the modules take references to it, and addButtons already uses it while the building
// phase is being made.
GameScene::GameScene(app::Core& core, gs::varkonGSManager& client, services::Services& services)
    : ActivityScene(core.stage),
      core_(core),
      client_(client),
      services_(services),
      table_(core, *this, client),
      chart_(table_.display, table_.routes),
      seating_(table_, client),
      building_(table_, addButtons()),
      gameEnd_(table_, core, services),
      handlers_(table_, table_.routes, building_, gameEnd_),
      departure_(table_, core, client, services.parseInteg) {}

/// The row at the left of the top bar. Returns the submit button.
Node GameScene::addButtons() {
  constexpr Point kFromCorner{32, 30};
  constexpr double kPitch = 58;
  // The row counts from the chat button at its origin: home stands at 58, settings at 116 and the
  // wider submit button at 261.
  constexpr double kSubmitX = 4.5 * kPitch;
  constexpr double kRoundScale = 0.4;
  constexpr double kSubmitScale = 0.56;
  const Rect& safe = table_.display.safeArea();
  const Group row = table_.display.layers.fg.group();
  ui::pin(row.at(Point{safe.left, safe.top} + kFromCorner), ui::kTopLeft);
  table_.log.chat().minButton().at(row.position());

  // The button callbacks refer to modules that don't exist yet when this runs in the constructor.
  // That works because they reach them through this, and only when a button is pressed.
  const auto goHome = [this] { departure_.onHomeButton(); };
  const auto openSettings = [this] {
    timers.after(10ms, [this] { core_.navigator.showOverlay(scenes::gameSettingsName); });
  };
  const auto submit = [this] { building_.submit(); };
  ui::newRoundImageButton(core_, row, "home", goHome, kRoundScale).setX(kPitch);
  ui::newRoundImageButton(core_, row, "settings", openSettings, kRoundScale).setX(2 * kPitch);
  return ui::newLargeButton(core_, row, "submitBuildAction", submit, {.scale = kSubmitScale}).setX(kSubmitX);
}

void GameScene::onCreate(const platform::SceneParams& /*params*/) {
  core_.state.log.clear();
  if (core_.state.debug) table_.moves.computers().keepLog();
  // Must come before the request to create or join, or an early answer would find no listener.
  subscribe();
  if (match().isCreator()) {
    client_.createGame(match().gameParams);
  } else {
    client_.joinGame(match().gameParams);
  }
}

void GameScene::onEnter(const platform::SceneParams& /*params*/) {
  core_.navigator.setCurrentScene(*this);
  app::AppState& state = core_.state;
  state.runMode = true;
  state.pause = false;
  state.tSuspend = 0;
  state.externalActionActive = false;
  services_.analytics.logEvent(services::Events::activityStart);
  core_.music.playGameBackground();
}

void GameScene::onExit() {
  // Goes first, so that no client event can reach a module that is being shut down below, or queue
  // more work.
  subscriptions_.clear();
  table_.queue.stop();
  table_.log.chat().activate(false, lobby::ChatType::Game);
  gameEnd_.cancel();
  departure_.close();
  chart_.stopWater();
  table_.help.concludeHelp(match().progress().turn());
  core_.state.runMode = false;
  if (core_.state.debug) saveDebugLogs();
}

void GameScene::Pause() {
  // The exchange makes repeated calls harmless: a second Pause finds the flag set and does
  // nothing, and Resume acts only after a Pause. Transitions and timers are thus stopped and
  // resumed in pairs.
  if (!std::exchange(core_.state.pause, true)) ui::stopTransitionsAndTimers(*this, ui::SceneControl::Pause);
}

void GameScene::Resume() {
  if (std::exchange(core_.state.pause, false)) ui::stopTransitionsAndTimers(*this, ui::SceneControl::Resume);
}

void GameScene::subscribe() {
  // Each subscription is kept in the list that onExit clears, so a listener added without this
  // helper must be stored there too.
  const auto listen = [this](auto& event, auto listener) { subscriptions_.push_back(event.on(listener)); };
  gs::ClientEvents& events = client_.events;
  GameLog& log = table_.log;
  listen(events.ClientError,
         [this](const auto& text) { onConnectionFailure(ConnectionFailure::Error, text); });
  listen(events.ClientTimeout,
         [this](const auto& text) { onConnectionFailure(ConnectionFailure::Timeout, text); });
  listen(events.ClientData, [this](const Json& message) { onClientData(message); });
  listen(events.GameCreate, [this](const auto&) { onGameCreate(); });
  listen(events.GameCancel, [this](const auto& cancel) { departure_.onCancel(cancel.reason); });
  listen(events.GameJoin,
         [&log](const auto& join) { log.line(MsgType::CRITICAL, "onGameJoin", join.player); });
  listen(events.GameLeave, [this](const auto& leave) { seating_.onLeave(leave); });
  listen(events.GamePlayersInfo, [this](const auto& info) { seating_.onPlayersInfo(info); });
  listen(events.GameStart, [this](const auto& start) { onGameStart(start); });
  listen(events.GameData, [this](const auto& message) { onGameData(message); });
  // The scene handles errors and timeouts itself, so the client's own alerts are held back for as
  // long as this subscription is kept.
  subscriptions_.push_back(client_.suppressDefaultAlerts());
  log.chat().activate(true, lobby::ChatType::Game);
}

void GameScene::onClientData(const Json& message) {
  if (core_.state.debug)
    client_.p(Json::array({"GS onGameClientData: ", message, "GS onGameClientData End "}));
}

void GameScene::onGameCreate() {
  // The server's answer can arrive after the player has chosen to leave, and must then not be
  // logged or reported as a created game.
  if (departure_.isLeaving()) return;
  table_.log.line(MsgType::IMPORTANT, "onGameCreat");
  if (match().isCreator()) services_.parseInteg.createGame();
}

// The exchange also swallows a repeated start, which would otherwise draw the ring, start the
// queue and count the game a second time. For a leaving player it isn't reached, so gameStarted
// keeps its value.
void GameScene::onGameStart(const gs::msg::GameStart& start) {
  // A game that starts behind a leaving player is not theirs to count.
  if (departure_.isLeaving() || std::exchange(table_.match.gameStarted, true)) return;
  table_.log.line(MsgType::CRITICAL, "onGameStart");
  // The seats must be closed before the queue gets its handler, since the handlers work on the
  // seats in play.
  chart_.drawRing(seating_.closeSeating());
  table_.queue.start([this](const rules::GameData& message) { handlers_.play(message); });
  recordStart(start.player_count);
}

// The match holds these parameters by reference, so what is written here stays with their owner
// after the scene is gone. Only the creator reports the start, so a game with several players is
// reported once.
void GameScene::recordStart(int playerNum) {
  gs::GameParams& params = table_.match.gameParams;
  params.gameId = client_.getGameId();
  params.clientID = client_.getClientID();
  params.playerNum = playerNum;
  params.hasStarted = true;
  if (match().isCreator()) services_.parseInteg.startGame(playerNum, seating_.humanHandles());
  core_.character.submitPlay();
}

// The result is noted on arrival, because the queue may still be playing earlier steps. The flag
// is set before the buttons are refreshed, so that they can take it into account, and the message
// still waits its turn in the queue.
void GameScene::onGameData(const rules::GameData& message) {
  if (match().gameStarted && std::holds_alternative<rules::GameDone>(message)) {
    table_.match.resultReceived = true;
    seating_.showButtons();
  }
  table_.queue.addEventEntry(message);
}

void GameScene::onConnectionFailure(ConnectionFailure failure, const std::string& detail) {
  seating_.forgetRequests();
  departure_.onConnectionFailure(failure, detail);
}

void GameScene::saveDebugLogs() {
  // The same writer is passed to the computer players, so their logs land in the same folder as
  // the game log.
  const auto save = [this](const std::vector<std::string>& lines, const std::string& name) {
    saveLogToFile(lines, name, core_.consts.documents);
  };
  save(core_.state.log, "gameLog");
  table_.moves.computers().saveLog(save);
}

}  // namespace velmora::game
