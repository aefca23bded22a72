/// The scene that the app starts in and comes back to: splash, story, nickname and the game modes.
#pragma once

#include <functional>

#include "ui/screen.h"

namespace velmora::screens {

class Menu final : public ui::Screen {
 public:
  /// What the menu needs of the app as a whole.
  struct Hooks {
    /// Loads the player's data and refreshes the session, then calls back.
    std::function<void(Callback onReady)> initData;
    /// Ends whatever connection the last game left open.
    Callback disconnect;
  };

  Menu(app::Core& itsCore, Hooks hooks) : Screen(itsCore), hooks_(std::move(hooks)) {}

 private:
  void onCreate(const platform::SceneParams& params) override;
  void onEnter(const platform::SceneParams& params) override;

  void addSplash();
  void addCover();
  void setUp();
  void show();
  void askForNicknameIfUnregistered();
  void showModeButtons();
  void addSettingsButton();
  ui::Button addModeButton(const ui::Group& column, const char* key, const gs::GameParams& params);
  void switchOffRemotePlay(const ui::Button& button);

  Hooks hooks_;
  ui::Group background_;
  ui::Group action_;
  ui::Group splash_;
  Lifetime lifetime_;
};

}  // namespace velmora::screens
