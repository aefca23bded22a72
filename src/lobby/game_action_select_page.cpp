/*
 * Shows two large buttons, one above the other, that differ in the start action they write into
 * the current game's parameters. The lobby reads that action to choose between its join list and
 * its create form.
 */
#include "lobby/game_action_select_page.h"

#include "app/scene_names.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace velmora::lobby {

void GameActionSelectPage::onCreate(const platform::SceneParams& /*params*/) {
  constexpr double kSpacing = 240;
  ui::createBG(core, view);
  addChoice("createNewGame", gs::GameStartAction::CREATE, ui::kCentre.y - kSpacing / 2);
  addChoice("joinGame", gs::GameStartAction::JOIN, ui::kCentre.y + kSpacing / 2);
  addCornerButton("home", [this] { leaveTo(scenes::MenuScreenName); });
}

void GameActionSelectPage::addChoice(const char* key, gs::GameStartAction action, double y) {
  const auto choose = [this, action] {
    leave([this, action] {
      // Written before the scene change, because the lobby reads it while it is being created.
      core.character.getCurrGameParams().act = action;
      core.navigator.gotoScene(scenes::lobbyScreenName);
    });
  };
  ui::newLargeButton(core, view, key, choose, {.scale = 1.25}).at(ui::kCentre.x, y);
}

}  // namespace velmora::lobby
