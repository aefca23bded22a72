/*
 * Answers the game-server client from the app's core, reading it anew at each call and keeping no
 * copy. The player record joins the user's e-mail, the character's statistics and the device's
 * details. Rules data and update prompts go on to free functions that share their names with the
 * methods here.
 */
#include "shell/game_client_owner.h"

#include "platform/native/alert.h"
#include "shell/meta_data.h"

namespace velmora::shell {

std::optional<std::string> GameClientOwner::handle() const {
  return core_.playerName();
}

gs::PlayerRecord GameClientOwner::playerData() const {
  const app::Statistics& stats = core_.character.GetStats();
  const app::Consts& consts = core_.consts;
  return {.email = core_.user.email(),
          .xp = stats.xp,
          .win = stats.win,
          .play = stats.play,
          .rank = stats.rank,
          .deviceId = consts.device.id,
          .deviceModel = consts.device.model,
          .clientBuildNum = app::Consts::buildNum,
          .targetAppStore = consts.device.targetAppStore,
          .metaDataVersion = consts.rules.version};
}

gs::ConnectionSettings GameClientOwner::connectionSettings() const {
  const app::Consts& consts = core_.consts;
  // Applied to each server by itself: a remote key of "abc" and an empty local key give "abc" and
  // the default.
  const auto orDefault = [&](const std::string& key) {
    return key.empty() ? consts.gameServerDefaultKey : key;
  };
  return {.gameServerURL = consts.gameServerURL,
          .gameServerRemotePort = static_cast<gs::Port>(consts.gameServerRemotePort),
          .gameServerRemoteKey = orDefault(consts.gameServerRemoteKey),
          .gameServerLocalPort = static_cast<gs::Port>(consts.gameServerLocalPort),
          .gameServerLocalKey = orDefault(consts.gameServerLocalKey)};
}

gs::MetaDataVerdict GameClientOwner::updateMetaData(const Json& table) {
  // The `shell::` is needed: without it the name would find this method, which takes no core, and
  // the call would not compile. The same holds for the two methods below.
  return shell::updateMetaData(core_, table);
}

void GameClientOwner::forgetHostsMetaData() {
  shell::forgetHostsMetaData(core_);
}

bool GameClientOwner::askForUpdateIfTooOld() {
  return shell::askForUpdateIfTooOld(core_);
}

void GameClientOwner::showAlert(std::string_view titleKey, std::string_view textKey,
                                std::string_view buttonKey) {
  // The arguments are keys, not texts, so they are looked up here, in the language of the moment.
  const app::I10l& i10l = core_.i10l;
  platform::showAlert(
      core_.stage,
      {.title = i10l.text(titleKey), .message = i10l.text(textKey), .buttons = {i10l.text(buttonKey)}});
}

}  // namespace velmora::shell
