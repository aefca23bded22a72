/*
 * Registers with the navigator, under each scene's name, a function that makes the scene. No scene
 * is built here. The functions hold references to the app and the web client, so neither may go
 * while the navigator can still call them. The menu gets hooks for starting the session and
 * disconnecting, in place of the parts themselves.
 */
#include "shell/scenes.h"

#include "app/scene_names.h"
#include "game/game_scene.h"
#include "lobby/game_action_select_page.h"
#include "lobby/lobby.h"
#include "screens/about.h"
#include "screens/feedback_page.h"
#include "screens/game_settings.h"
#include "screens/menu.h"
#include "screens/more_games_page.h"
#include "screens/parents_page.h"
#include "screens/rules_page.h"
#include "shell/app.h"

namespace velmora::shell {
namespace {

/// Each visit makes a new scene from the core and the other parts named.
template <class Scene, class... Parts>
void add(app::Core& core, const char* name, Parts&... parts) {
  // Capturing a reference parameter by reference binds to the caller's object, not to the
  // parameter, so the captures stay good after `add` returns. Passing a temporary is ruled out, as
  // `Parts&` does not bind to one.
  core.navigator.add(name, [&core, &parts...] { return std::make_unique<Scene>(core, parts...); });
}

}  // namespace

void addScenes(App& app, platform::Http& http) {
  const screens::Menu::Hooks hooks{
      .initData = [&app](Callback onReady) { app.session.initData(std::move(onReady)); },
      .disconnect = [&app] { app.mediator.disconnect(); }};
  // Registered by hand, because `hooks` is a local and must be copied into the function, where
  // `add` would keep a reference to it.
  app.core.navigator.add(scenes::MenuScreenName,
                         [&app, hooks] { return std::make_unique<screens::Menu>(app.core, hooks); });

  add<screens::ParentsPage>(app.core, scenes::parentsScreenName, app.parseInteg);
  add<screens::GameSettings>(app.core, scenes::gameSettingsName);
  add<screens::FeedbackPage>(app.core, scenes::FeedbackScreenName);
  add<screens::About>(app.core, scenes::aboutName);
  add<screens::RulesPage>(app.core, scenes::RulesScreenName, http);
  add<screens::MoreGamesPage>(app.core, scenes::MoreGamesScreenName, app.services.analytics);

  add<lobby::GameActionSelectPage>(app.core, scenes::SelectActionScreenName);
  add<lobby::Lobby>(app.core, scenes::lobbyScreenName, app.gs, app.mediator, app.services.socialHandler);
  add<game::GameScene>(app.core, scenes::gameSceneName, app.gs, app.services);
}

}  // namespace velmora::shell
