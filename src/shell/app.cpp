/*
 * Builds the app's parts in the order the header declares them, because later parts take
 * references to earlier ones, then registers the scenes and goes to the menu. The destructor first
 * stops or empties what still reaches into those parts. Only then are the members destroyed, last
 * declared first.
 */
#include "shell/app.h"

#include "shell/scenes.h"

namespace velmora::shell {
namespace {

gs::Environment environmentOf(const Facilities& facilities) {
  return {facilities.stage.loop(), facilities.network, facilities.console};
}

}  // namespace

// After the first initialiser, `itsConsts` has been moved from, and `consts` names the member that
// the other parts are built on.
App::App(const Facilities& facilities, app::Consts itsConsts, std::uint64_t seed)
    : consts(std::move(itsConsts)),
      parseInteg(facilities.stage, facilities.http, consts),
      core(facilities.stage, consts, facilities.audio, facilities.launcher, parseInteg, seed),
      services(core, facilities.http, facilities.launcher, parseInteg),
      clientOwner(core),
      gs(environmentOf(facilities), clientOwner, consts.documents),
      mediator(environmentOf(facilities), gs, clientOwner, core.random.fork()),
      session(core, services, gs),
      lifeCycle(core, services.analytics, session) {
  core.stage.setFramePeriod(1000ms / consts.gameFPS());
  addScenes(*this, facilities.http);
  // The scenes must be registered first, or the navigator would not know the menu's name.
  core.navigator.gotoMainScreen();
}

App::~App() {
  // Scenes and dialogs hold on to the members, and the stage outlives us.
  core.navigator.close();
  core.stage.dialogLayer().clear();
  core.stage.nativeLayer().clear();
  core.music.stopGameBackground();
  mediator.disconnect();
}

}  // namespace velmora::shell
