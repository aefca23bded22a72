/// The parts of one app that every screen works with, wired together.
#pragma once

#include <cstdint>

#include "app/app_state.h"
#include "app/asset_loader.h"
#include "app/character.h"
#include "app/consts.h"
#include "app/db_manager.h"
#include "app/external_action.h"
#include "app/i10l.h"
#include "app/links.h"
#include "app/music.h"
#include "app/navigator.h"
#include "app/text_fitter.h"
#include "app/user.h"
#include "base/random.h"
#include "platform/display/stage.h"

namespace velmora::app {

/// All that it is handed must outlive it.
struct Core {
  Core(platform::Stage& itsStage, Consts& itsConsts, platform::Audio& audio, platform::Launcher& launcher,
       UserDatabase& userDatabase, std::uint64_t seed);
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  /// The nickname, or what a player without one is called.
  std::string playerName() const;

  EventLoop& loop;
  platform::Stage& stage;
  Consts& consts;

  AppState state;
  Random random;
  I10l i10l;
  User user;
  Character character;
  DBManager db;
  AssetLoader assets;
  TextFitter fitter;
  Music music;
  Links links;
  ExternalAction externalAction;
  Navigator navigator;
};

}  // namespace velmora::app
