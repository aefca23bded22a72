/*
 * Lays the items out on a pager in a grid, row by row, and adds a page whenever the last one is
 * full. Each thumbnail is a group with the scaled picture and up to two small buttons. Taps on any
 * page end in one Selection attached to the pager, which lets the first through and ignores the
 * rest.
 */
#include "ui/extras/item_select_view.h"

#include <algorithm>
#include <utility>

#include "ui/button.h"

namespace velmora::ui {
namespace {

/// About the page's origin, and clear of the dots.
constexpr Rect kGrid{-440, -340, 880, 640};
constexpr double kThumbnailShare = 0.9;

struct Selection {
  void select(int index) {
    if (std::exchange(made, true)) return;
    music.playEventSound(Sound::buttonSelect);
    if (onSelect) onSelect(index);
  }

  app::Music& music;
  std::function<void(int index)> onSelect;
  bool made = false;
};

Group addThumbnail(const Kit& kit, const Group& page, const SelectableItem& item, Size room) {
  constexpr double kButtonScale = 0.4;
  constexpr double kButtonInset = 16;
  Group thumbnail = page.group();
  const Image picture = thumbnail.image(item.picture);
  const Size size = picture.size();
  // A picture without a size would make the divisions below divide by zero.
  if (size.width > 0 && size.height > 0) {
    // The smaller ratio keeps the whole picture inside the room; a small picture is enlarged.
    picture.setScale(std::min(room.width / size.width, room.height / size.height));
  }
  const auto addButton = [&](const char* icon, const Callback& onRelease, double side) {
    if (!onRelease) return;
    newRoundImageButton(kit, thumbnail, icon, onRelease, kButtonScale)
        .at(side * (picture.width() / 2 - kButtonInset), picture.bounds().top + kButtonInset);
  };
  addButton("settings", item.onEdit, -1);
  addButton("erase", item.onErase, 1);
  return thumbnail;
}

}  // namespace

Pager newItemSelectView(const Kit& kit, const Group& parent, const ItemSelectOptions& options) {
  Pager pager = newPager(kit, parent);
  Selection* selection = pager.attach<Selection>(Selection{kit.music, options.onSelect}).get();
  // Rows and columns must both be above 0, as they are divided by.
  const int perPage = options.rows * options.columns;
  const Size cell{kGrid.width / options.columns, kGrid.height / options.rows};

  Group page;
  int index = 0;
  for (const SelectableItem& item : options.items) {
    // The place counts from 0, while index is already one higher afterwards, as the name and the
    // callback need. With 12 to a page, the 13th item gets place 0 and opens page 2.
    const int place = index++ % perPage;
    if (place == 0) page = pager.addPage();
    const int row = place / options.columns;
    const int column = place % options.columns;
    const Group thumbnail = addThumbnail(kit, page, item, cell * kThumbnailShare);
    thumbnail.named("item" + std::to_string(index))
        .at(kGrid.left + (column + 0.5) * cell.width, kGrid.top + (row + 0.5) * cell.height);
    pager.listenForTap(thumbnail, [selection, index] { selection->select(index); });
  }
  // By now index is the number of items, so the dots show only when there is a second page.
  pager.dots().setVisible(index > perPage);
  pager.showPage(1);
  return pager;
}

}  // namespace velmora::ui
