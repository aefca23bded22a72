/// Quiet paper in a thin gilt frame, to lay a list or a page on.
#pragma once

#include "ui/kit.h"

namespace velmora::ui {

class Sheet : public platform::Handle<Sheet> {
 public:
  using Handle::Handle;

  /// Lies under that area of the parent, with the frame just outside it.
  Sheet surround(Rect area) const;
};

Sheet newSheet(const Kit& kit, const Group& parent, Rect area);

}  // namespace velmora::ui
