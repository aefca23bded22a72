/*
 * Shoots the interface's building blocks out of their usual context: controls, the item selection
 * and the messages. Each function sets up an Easel, which starts an app and lays an empty scene
 * over its menu, then adds widgets to that scene or raises notices through the core. The widgets
 * get fixed positions, so one picture can show many of them side by side.
 */
#include "shots/studio.h"
#include "ui/backgrounds.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/extras/clock.h"
#include "ui/extras/consume_effect.h"
#include "ui/extras/expanding_drop_menu.h"
#include "ui/extras/header.h"
#include "ui/extras/item_select_view.h"
#include "ui/input_text.h"
#include "ui/message_box.h"
#include "ui/notices.h"

namespace velmora::shots {
namespace {

/// An empty scene over the menu of a running app.
struct Easel {
  // Six seconds pass first, so that the app is past its start and the scene comes to the front
  // over the menu.
  explicit Easel(const Studio& studio) : device(world.addDevice(studio.dressed())) {
    device.driver.advance(6s);
    scene.view.show().toFront();
    ui::createBG(core, scene.view);
  }

  // The order of these members matters, as they are initialised from top to bottom: the device
  // comes from the world, and the core and the scene come from the device. Destruction runs the
  // other way, so the scene goes while its stage still exists.
  harness::World world;
  harness::Device& device;
  app::Core& core = device.core();
  platform::Scene scene{device.stage};
};

void addButtons(app::Core& core, const ui::Group& view) {
  ui::newDefaultButton(core, view, "submit", {}).at(200, 160);
  // The same button again but disabled, so that both looks stand in one picture. The check boxes
  // below are paired in the same way, one ticked and enabled, the other neither.
  ui::newDefaultButton(core, view, "submit", {}).Enable(false).at(200, 260);
  ui::newTextImageButton(core, view, "rules", "hint", {}, {.overlayScale = 0.6, .overlayOffset = -140})
      .at(560, 160);
  ui::newCustomImageButton(core, view, "cart", {}, {.overlayScale = 0.6}).at(560, 260);
  ui::newRoundImageButton(core, view, "home", {}).at(880, 140);
  ui::newRectImageButton(core, view, "camera", {}).at(880, 280);
  ui::newDefaultCheckBoxButton(core, view, "music", true, {}).at(110, 380);
  ui::newDefaultCheckBoxButton(core, view, "sfx", false, {}).Enable(false).at(110, 460);
  ui::newInputText(view, {.placeholder = core.i10l.text("name")}).at(560, 380);
}

void shootControls(const Studio& studio) {
  Easel easel(studio);
  app::Core& core = easel.core;
  const ui::Group view = easel.scene.view;
  addButtons(core, view);

  // A named variable, so that the header lives until both shots are taken.
  ui::Header header(core, easel.scene);
  header.addToCount(12);
  header.Show(true);
  ui::Clock(core, view, 75, {560, 470}, theme::titleFontSize).updateTime();
  ui::consumeEffect(core, core.assets.NewImage(view, "products").at(840, 620));
  ui::DropMenuOptions languages;
  for (const app::Language& language : app::supportLangs)
    languages.displayNames.emplace_back(language.displayName);
  // The node is kept because the menu is tapped through it further down, after the shot that shows
  // it closed.
  const ui::Node menu = ui::newExpandingDropMenu(core, view, languages).at(560, 580);
  ui::showLoading(core, view);
  studio.shoot(easel.device, "widgets");

  easel.device.driver.tap(menu);
  studio.shoot(easel.device, "widgets-drop-menu");
}

void shootItemSelection(const Studio& studio) {
  Easel easel(studio);
  ui::ItemSelectOptions options;
  // Fourteen pictures of the first facility kind. Tiles count from 1, and each path is the image
  // folder, the illustration's id and ".jpg".
  for (int tile = 1; tile <= 14; ++tile) {
    options.items.push_back(
        {theme::imageDir + app::illustrationId({rules::kFacilityKinds.front(), tile}) + ".jpg"});
  }
  // Only the first item gets handlers for editing and erasing, so the picture shows an item with
  // them beside items without. They do nothing, but they are set, which an empty std::function is
  // not.
  options.items.front().onEdit = options.items.front().onErase = [] {};
  ui::newItemSelectView(easel.core, easel.scene.view, options);
  studio.shoot(easel.device, "widgets-item-selection");
}

void shootMessages(const Studio& studio) {
  Easel easel(studio);
  app::Core& core = easel.core;
  // Both notices are raised before the clock moves again, so they share one shot.
  ui::notifyWelcome(core, "Zenobia");
  ui::notifyNoBG(core, core.i10l.text("noServerFound"), easel.scene);
  studio.shoot(easel.device, "notices");

  // Together with the 700 ms that the last shot took to settle, this puts 5.7 s between the
  // earlier notices and the next one.
  easel.device.driver.advance(5s);
  // The numbers 12 and 9 are arguments of the translated text, which make it a full-length
  // message.
  ui::notify(core, {core.i10l.text("noFundsTitle"), core.i10l.text("noFundsText", 12, 9),
                    core.i10l.text("gameName")});
  studio.shoot(easel.device, "notice-long");

  easel.device.driver.advance(5s);
  ui::messageBox(core, {.title = core.i10l.text("exitActiveGameTitle"),
                        .text = core.i10l.text("exitActiveGameText"),
                        .width = 480,
                        .oncancel = [] {}});
  studio.shoot(easel.device, "message-box");
}

}  // namespace

void shootWidgets(const Studio& studio) {
  shootControls(studio);
  shootItemSelection(studio);
  shootMessages(studio);
}

}  // namespace velmora::shots
