/// One running Velmora: every part of it, wired together. Several can live in one process.
#pragma once

#include <cstdint>

#include "app/core.h"
#include "gs/server_mediator.h"
#include "services/services.h"
#include "shell/game_client_owner.h"
#include "shell/life_cycle.h"
#include "shell/session.h"

namespace velmora::shell {

/// The world outside the app, real or make-believe. All of it must outlive the app.
struct Facilities {
  platform::Stage& stage;
  platform::Audio& audio;
  platform::Launcher& launcher;
  platform::Http& http;
  gs::Network& network;
  gs::Console console;
};

struct App {
  /// It starts at the menu.
  App(const Facilities& facilities, app::Consts itsConsts, std::uint64_t seed);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  app::Consts consts;
  services::ParseInteg parseInteg;
  app::Core core;
  services::Services services;
  GameClientOwner clientOwner;
  gs::varkonGSManager gs;
  gs::serverMediator mediator;
  Session session;
  LifeCycle lifeCycle;
};

}  // namespace velmora::shell
