/*
 * Leads the player from the start of the app to the choice of a game mode. On the first visit
 * onCreate shows a splash, and setUp draws the cover and loads the data behind it; on later visits
 * the cover is there at once and setUp goes straight to show. From there control passes through
 * the story, if it is the first time, and the nickname popup, if the user is unregistered, to the
 * mode buttons. Each step starts the next through a callback.
 */
#include "screens/menu.h"

#include "app/scene_names.h"
#include "screens/intro_story.h"
#include "screens/login_view.h"
#include "screens/version_line.h"
#include "ui/animations.h"
#include "ui/backgrounds.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/message_box.h"
#include "ui/notices.h"

namespace velmora::screens {
namespace {

using gs::gameType;
using gs::multiType;

/// A wide screen cuts the sky rather than the people on the quay.
constexpr Point kPeopleOnTheQuay{0.5, 0.7};

}  // namespace

void Menu::onCreate(const platform::SceneParams& /*params*/) {
  // Made first and in this order so that the cover, which may be added later, still lies beneath
  // the popups, the buttons and the splash.
  background_ = view.group();
  action_ = view.group();
  if (core.state.appStart) {
    addSplash();
  } else {
    addCover();
  }
}

void Menu::onEnter(const platform::SceneParams& params) {
  Screen::onEnter(params);
  timers.after(core.state.appStart ? 500ms : 1ms, [this] { setUp(); });
}

void Menu::addSplash() {
  splash_ = view.group().named("splash");
  ui::newShield(splash_, theme::ColorWhite);
  core.assets.NewImage(splash_, "intro_logo").at(ui::kCentre.x, ui::kCentre.y - 40);
}

void Menu::addCover() {
  ui::coverScreen(core.assets.NewImage(background_, "introImage"), kPeopleOnTheQuay);
  core.assets.NewImage(background_, "title")
      .named("title")
      .setSize(ui::kTitleArea.size())
      .at(ui::kTitleArea.centre());
  ui::addParticle(background_, "bp_firefly_final", ui::kCentre);
  if (!core.state.debug) return;
  ui::placeAt(ui::newLabel(core, background_, versionLine(core.i10l),
                           {.width = 0.8 * core.stage.metrics().safe.width}),
              ui::kTopRight, 8);
}

void Menu::setUp() {
  // Closes what the last game left open before anything else is started, on each entry.
  hooks_.disconnect();
  // Reads the flag and clears it in one step. It can't be cleared earlier, as onCreate and onEnter
  // both choose by it.
  if (!std::exchange(core.state.appStart, false)) return show();
  ui::showLoading(core, splash_, {.belowCentre = 320});
  addCover();
  // Loading may end after the menu has gone; the guard then drops the call.
  hooks_.initData(lifetime_.guard([this] { show(); }));
}

void Menu::show() {
  transitions.to(splash_, {.alpha = 0, .thenRemove = true});
  core.music.playMenuBackground();
  if (core.state.isFirstTime) {
    showIntroStory(core, *this, action_, core.consts.isIPad(), [this] { askForNicknameIfUnregistered(); });
  } else {
    askForNicknameIfUnregistered();
  }
}

void Menu::askForNicknameIfUnregistered() {
  if (core.user.isRegistered()) return showModeButtons();
  // Guarded because the popup may finish only after an answer from the server.
  showUserSimpleRegisterView(core, action_, lifetime_.guard([this] { showModeButtons(); }));
}

void Menu::showModeButtons() {
  addSettingsButton();
  const ui::Group column = action_.group();
  addModeButton(column, "singlePlayer",
                {.type = gameType::Single, .multi = multiType::Local, .act = gs::GameStartAction::CREATE});
  ui::Button last =
      addModeButton(column, "localMultiPlayer", {.type = gameType::Multi, .multi = multiType::Local});
  if (core.state.showRemoteGame) {
    last = addModeButton(column, "multiPlayer", {.type = gameType::Multi, .multi = multiType::Remote});
    if (core.state.disableRemoteGame) switchOffRemotePlay(last);
  }
  // Half the last button's offset is taken off, so the column's middle stays at the same height.
  // With two buttons that is half a spacing, with three a whole one.
  column.at(ui::kCentre.x, ui::kCentre.y + ui::kModeButtonsBelowCentre - last.y() / 2);
}

void Menu::addSettingsButton() {
  const ui::Button button = addCornerButton("settings", [this] { leaveTo(scenes::parentsScreenName); });
  ui::scaleButton(button, *this);
}

ui::Button Menu::addModeButton(const ui::Group& column, const char* key, const gs::GameParams& params) {
  const auto start = [this, params] {
    leave([this, params] {
      // The character is set up before the scene changes, so the next scene finds the chosen
      // parameters.
      core.character.New(params);
      const bool alone = params.type == gameType::Single;
      core.navigator.gotoScene(alone ? scenes::lobbyScreenName : scenes::SelectActionScreenName);
    });
  };
  // Rows are counted by children. switchOffRemotePlay adds its info button to the same column, so
  // it must run after the last mode button or the next one would skip a row.
  const double y = static_cast<double>(column.childCount()) * ui::kModeButtonSpacing;
  return ui::newLargeButton(core, column, key, start, {.scale = 1.1}).setY(y);
}

void Menu::switchOffRemotePlay(const ui::Button& button) {
  const auto explain = [this] {
    const auto sendNote = [this] {
      core.links.openMail({{" ", "I'm interested in playing glbal multi-player"}});
    };
    ui::messageBox(core, {.title = core.i10l.text("remoteServerDisabledTitle"),
                          .text = core.i10l.text("remoteServerDisabledText", core.playerName()),
                          .width = 720,
                          .okText = "SendNote",
                          .owner = view,
                          .onok = sendNote,
                          .oncancel = [] {}});
  };
  const ui::Button info = ui::newRoundImageButton(core, button.parent(), "about", explain, 0.5);
  // Enable(false) within this expression is what switches the button off, so it must survive any
  // change to the placement.
  info.at(button.Enable(false).bounds().right(), button.y() - info.height() / 2);
}

}  // namespace velmora::screens
