/*
 * Runs a collapsed button and its list from one DropMenu attached to the button's group. Pressing
 * the button builds the list on the dialog layer and slides it in from above; pressing an item
 * stores the choice, relabels the button, sends the list away and then tells onSelect. Each
 * opening builds the list anew, so the highlighted item follows the last choice.
 */
#include "ui/extras/expanding_drop_menu.h"

#include <algorithm>
#include <utility>

#include "ui/button.h"
#include "ui/layout.h"

namespace velmora::ui {
namespace {

constexpr int kColumns = 2;
constexpr Size kCell{256 + 64, 80 + 24};

struct DropMenu {
  int itemCount() const { return static_cast<int>(options.displayNames.size()); }

  void showChoice() const {
    // A selection outside 1 to itemCount() leaves the button's text as it is.
    if (options.selected < 1 || options.selected > itemCount()) return;
    collapsed.setText(options.displayNames.at(options.selected - 1));
  }

  void open() {
    if (list) return;
    list = kit.stage.dialogLayer().group();
    newShield(list, theme::transparentOverlayColor);
    const Group grid = list.group().centred().at(kCentre);
    for (int index = 1; index <= itemCount(); ++index) addItem(grid, index);
    // Measured once the items are in; a long list shrinks to fit, a short one is not enlarged.
    grid.setScale(std::min(1.0, (platform::kCanvas.height - theme::screenEdge) / grid.height()));
    list.setY(aboveScreen()).animate({.y = 0, .easing = platform::Easing::OutQuad});
    chosen = false;
  }

  void addItem(const Group& grid, int index) {
    // Item 4 gets row 1 and column 1, so it lies at (320, 104).
    const int row = (index - 1) / kColumns;
    const int column = (index - 1) % kColumns;
    newButton(kit, grid,
              {.image = index == options.selected ? theme::ButtonOverImageName : theme::ButtonImageName,
               .over = theme::ButtonOverImageName,
               .text = options.displayNames.at(index - 1),
               .id = "item" + std::to_string(index),
               .onRelease = [this, index] { choose(index); }})
        .at(column * kCell.width, row * kCell.height);
  }

  void choose(int index) {
    // The items can still be pressed while the list slides out, so only the first press counts.
    if (std::exchange(chosen, true)) return;
    options.selected = index;
    showChoice();
    list.animate({.y = aboveScreen(), .easing = platform::Easing::InQuad, .thenRemove = true});
    if (options.onSelect) options.onSelect(index);
  }

  double aboveScreen() const { return -kit.stage.metrics().full.height; }

  Kit kit;
  DropMenuOptions options;
  Button collapsed;
  Group list;
  /// The list is on its way out.
  bool chosen = false;
};

}  // namespace

Node newExpandingDropMenu(const Kit& kit, const Group& parent, DropMenuOptions options) {
  const Group view = parent.group();
  DropMenu* menu = view.attach<DropMenu>(DropMenu{kit, std::move(options)}).get();
  menu->collapsed = newButton(kit, view,
                              {.image = theme::ButtonImageName,
                               .over = theme::ButtonOverImageName,
                               .scale = 0.7,
                               .onRelease = [menu] { menu->open(); }});
  menu->showChoice();
  // The list hangs on the dialog layer, not under this group, so it has to be removed by hand.
  view.onRemoved([menu] { menu->list.remove(); });
  return view;
}

}  // namespace velmora::ui
