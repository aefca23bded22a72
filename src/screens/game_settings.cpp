/*
 * Builds the settings in onEnter from the values in core.state: two volume sliders, three switches
 * and the message level, stacked on one panel. Each control writes its new value straight back to
 * core.state through its callback, so there is no apply step and no second copy to keep in line.
 * onExit then has only to save. An overlay gets a translucent background and a button that closes
 * it, a page gets a back button.
 */
#include "screens/game_settings.h"

#include <cmath>
#include <functional>

#include "platform/controls/slider.h"
#include "ui/backgrounds.h"
#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/layout.h"
#include "ui/message_box.h"
#include "ui/segments.h"

namespace velmora::screens {
namespace {

using platform::Slider;

constexpr double kOverlayAlpha = 0.8;

// The panel's origin is the middle of its top edge.
constexpr double kPanelTop = 120;
constexpr Size kPanel{976, 600};
// Used twice, mirrored about the panel's middle: music at x -226, effects at 226. The blocks are
// thus 452 apart, which leaves 52 between two sliders of 400.
constexpr Point kVolumeBlock{226, 72};
constexpr double kSliderWidth = 400;
constexpr double kSwitchesTop = 262;
constexpr double kSwitchStep = 78;
constexpr double kMessageRow = 516;

platform::Sheet sliderSkin() {
  return {std::string(theme::controlsDir) + "slider.png",
          {{0, 0, 64, 60}, {64, 0, 64, 60}, {128, 0, 64, 60}, {192, 0, 192, 60}, {384, 0, 96, 88}}};
}

/// A title, with the number and the slider below it. Volumes run from 0 to 1.
ui::Group addVolumeBlock(const ui::Kit& kit, const ui::Group& parent, const char* key, double volume,
                         std::function<void(double volume)> onChange) {
  constexpr double kNumberY = 50;
  constexpr double kSliderY = 104;
  // Rounded, because a stored fraction may fall just short of its step: with a maximum of 100,
  // 0.29 gives 28.999..., which a bare cast would show as 28.
  const int value = static_cast<int>(std::lround(volume * Slider::kMaximum));

  ui::Group block = parent.group().named(key);
  ui::newLabel(kit, block, kit.i10l.text(key),
               {.size = theme::titleFontSize, .width = kSliderWidth, .font = theme::headerFontName});
  const ui::Text number = ui::newLabel(kit, block, std::to_string(value), {.size = theme::textFontSize + 8});
  number.named("number").setY(kNumberY);
  const auto onSlide = [number, onChange = std::move(onChange)](int now) {
    number.setText(std::to_string(now));
    // The divisor is a double, since dividing two ints would give 0 for every position below the
    // maximum.
    onChange(now / double{Slider::kMaximum});
  };
  Slider::create(block, {.skin = sliderSkin(), .width = kSliderWidth, .value = value, .onChange = onSlide})
      .setY(kSliderY);
  return block;
}

}  // namespace

void GameSettings::onEnter(const platform::SceneParams& params) {
  const ui::Image background = ui::createBG(core, view);
  if (params.isOverlay) {
    background.setAlpha(kOverlayAlpha);
    ui::placeAt(ui::newImageButton(
                    core, view, "erase", [this] { closeOverlay(); }, 0.75),
                ui::kTopLeft, 32);
  } else {
    addBackButton();
  }
  addHeading(core.i10l.text("settingsHeading"));

  const ui::Group panel = view.group().at(ui::kCentre.x, kPanelTop);
  ui::newPopupFrame(core, panel, {-kPanel.width / 2, 0, kPanel.width, kPanel.height});
  addVolumes(panel);
  addSwitches(panel);
  addMessageLevel(panel);
}

void GameSettings::onExit() {
  core.db.saveGame();
}

void GameSettings::addVolumes(const ui::Group& panel) {
  const auto setMusic = [this](double volume) {
    core.state.MusicVolume = volume;
    core.music.setVolumes(volume);
  };
  const auto setEffects = [this](double volume) { core.state.SFXVolume = volume; };
  addVolumeBlock(core, panel, "music", core.state.MusicVolume, setMusic).at(-kVolumeBlock.x, kVolumeBlock.y);
  addVolumeBlock(core, panel, "sfx", core.state.SFXVolume, setEffects).at(kVolumeBlock);
}

void GameSettings::addSwitches(const ui::Group& panel) {
  constexpr double kLabelWidth = 760;
  app::AppState& state = core.state;
  const ui::Group column = panel.group();
  const auto add = [&](const char* key, bool on, std::function<void(bool)> onRelease) {
    // The row follows from the number of children so far: 262, 340, 418. This holds only while
    // each switch adds exactly one child to the column.
    const double y = kSwitchesTop + static_cast<double>(column.childCount()) * kSwitchStep;
    ui::newDefaultCheckBoxButton(core, column, key, on, std::move(onRelease), {.labelWidth = kLabelWidth})
        .setY(y);
  };
  // Switching help on also empties helpMade; switching it off leaves it alone. The capture refers
  // to core.state itself, not to the local name, so it stays valid after addSwitches returns.
  add("showHelp", state.showHelp, [&state](bool on) {
    state.showHelp = on;
    if (on) state.helpMade.clear();
  });
  add("showBuildingHelp", state.showBuildingHelp, [&state](bool on) { state.showBuildingHelp = on; });
  add("animateShip", state.animateShipMovement, [&state](bool on) { state.animateShipMovement = on; });
  // Comes after the last switch, as the bounds cover only the rows made so far. A column from 0 to
  // 800 is moved to x -400.
  column.setX(-column.bounds().centre().x);
}

void GameSettings::addMessageLevel(const ui::Group& panel) {
  constexpr double kGap = 24;
  const ui::Group row = panel.group().centred().setY(kMessageRow);
  ui::newLabel(core, row, core.i10l.text("gameMessages"),
               {.size = 36, .width = 360, .align = ui::Align::Right, .font = theme::headerFontName});
  // The segment number is stored as it comes and later selects the segment shown at the start, so
  // the order of the list gives the saved values their meaning.
  const auto levels = ui::createSegmentControl(
      row, [this](int level) { core.state.showGameMsg = level; }, core.i10l.list("gameMessageLevel"),
      core.state.showGameMsg, 120);
  levels.named("gameMessageLevel").at(kGap, -levels.height() / 2);
}

}  // namespace velmora::screens
