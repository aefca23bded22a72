/// Pages side by side, each as wide as the screen, turned by a swipe, with a dot for each.
#pragma once

#include "ui/kit.h"

namespace velmora::ui {

/// It belongs in a group that is in screen coordinates. Pages count from 1.
class Pager : public platform::Handle<Pager> {
 public:
  using Handle::Handle;

  /// Its origin comes to rest at the screen's centre.
  Group addPage() const;
  void showPage(int number) const;
  Group dots() const;

  /// A swipe from the node turns the page, as it does from anywhere. A shorter move calls back.
  void listenForTap(const Node& node, Callback onTap) const;
};

Pager newPager(const Kit& kit, const Group& parent);

}  // namespace velmora::ui
