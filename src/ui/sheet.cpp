/*
 * Lays a framed paper around an area, with paper and frame as two layers of equal size.
 */
#include "ui/sheet.h"

namespace velmora::ui {
namespace {

constexpr double kFrameBorder = 32;
constexpr double kFrameWidth = 10;

}  // namespace

Sheet Sheet::surround(Rect area) const {
  // Every child is resized, so anything else put in this group would be stretched too. An area of
  // 300 by 200 gives layers of 320 by 220.
  for (const Node& layer : platform::asGroup(*this).children()) {
    layer.setSize({area.width + 2 * kFrameWidth, area.height + 2 * kFrameWidth});
  }
  return at(area.centre());
}

Sheet newSheet(const Kit& kit, const Group& parent, Rect area) {
  const Group view = parent.group();
  view.image(std::string(theme::bgDir) + "gameViewBG.jpg");
  kit.assets.NewImage(view, "panelFrame").setBorder(kFrameBorder, 1, platform::Middle::Empty);
  return Sheet(view.element()).surround(area);
}

}  // namespace velmora::ui
