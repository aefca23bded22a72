/// A button that shows the chosen item, and opens a screenful of the others.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/kit.h"

namespace velmora::ui {

/// Items count from 1.
struct DropMenuOptions {
  std::vector<std::string> displayNames;
  int selected = 1;
  std::function<void(int index)> onSelect;
};

/// Returns the collapsed button. Removing it removes the open list too, whose buttons are named "item1",
/// "item2" and so on.
Node newExpandingDropMenu(const Kit& kit, const Group& parent, DropMenuOptions options);

}  // namespace velmora::ui
