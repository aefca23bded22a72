/// Shows a laid-out page in a scroll view, as strips that exist only while they are near the view.
#pragma once

#include <map>
#include <memory>

#include "platform/controls/scroll_view.h"
#include "platform/web/html_page.h"

namespace velmora::platform {

class PageView {
 public:
  /// `onTap` gets the point of the page.
  PageView(const Group& parent, Size size, std::function<void(Point)> onTap);

  /// The page must last until another is shown.
  void show(HtmlPage& page);
  void setHeight(double height);
  void scrollTo(double offset) const { scroll_.scrollTo(offset); }

 private:
  void repaint();
  void paintStripsInView();
  void alignWithPixels() const;

  Size size_;
  ScrollView scroll_;
  Group stripLayer_ = scroll_.content().group();
  Shape touchArea_ = scroll_.content().rect({}, {.fill = kTransparent}).setAnchor(0, 0);
  const HtmlPage* page_ = nullptr;
  std::map<int, Image> strips_;
  Point touched_;
};

}  // namespace velmora::platform
