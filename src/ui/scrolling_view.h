/// A column of labels, as high as the screen, that scrolls.
#pragma once

#include <string>

#include "platform/controls/scroll_view.h"
#include "platform/scene/scene.h"
#include "ui/button.h"

namespace velmora::ui {

class ScrollingView {
 public:
  ScrollingView(const Kit& kit, const Group& parent, double left, double width, bool withBackground);

  /// Adds a wrapped label, `gap` below the last.
  Text createFixedSizeLabel(std::string text, double gap, double size, Color color,
                            Align align = Align::Left);
  /// Adds a text button, centred, `gap` below the last.
  Button createButton(const std::string& key, double gap, double scale, Callback onRelease);
  /// Waits a moment, then takes `time` to reach the end.
  void scrollToEnd(platform::Scene& scene, Millis time) const;
  /// Fades the view out, removes it and calls back.
  void HideAndDestroy(platform::Scene& scene, Callback onDone) const;

 private:
  Kit kit_;
  double width_;
  Group view_;
  platform::ScrollView area_;
  double currYPos_ = 0;
};

}  // namespace velmora::ui
