/// Pages of thumbnails, from which the player picks one.
#pragma once

#include <functional>
#include <vector>

#include "ui/pager.h"

namespace velmora::ui {

struct SelectableItem {
  platform::Picture picture;
  /// For a picture of the player's own making: each of these puts its button on the thumbnail.
  Callback onEdit;
  Callback onErase;
};

struct ItemSelectOptions {
  std::vector<SelectableItem> items;
  int rows = 4;
  int columns = 3;
  /// Called once at most. Items count from 1.
  std::function<void(int index)> onSelect;
};

/// Fills the screen. The thumbnails are named "item1", "item2" and so on.
Pager newItemSelectView(const Kit& kit, const Group& parent, const ItemSelectOptions& options);

}  // namespace velmora::ui
