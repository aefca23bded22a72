/// A turn counter for the top left corner of the screen.
#pragma once

#include "platform/scene/scene.h"
#include "ui/kit.h"

namespace velmora::ui {

/// It starts at 0, hidden. The scene must outlive it.
class Header {
 public:
  Header(const Kit& kit, platform::Scene& scene);

  /// It drops in from above the screen.
  void Show(bool on) const;
  void onBegin();
  void addToCount(int turns = 1);
  int CurrentCount() const { return count_; }
  double Height() const { return label_.size().height; }

 private:
  Kit kit_;
  platform::Scene& scene_;
  Group corner_;
  Text label_;
  int count_ = 0;
};

}  // namespace velmora::ui
