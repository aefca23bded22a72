/// A window on a taller column, moved by dragging, flinging or the wheel.
#pragma once

#include <functional>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct ScrollViewOptions {
  /// In the parent. The view's position is the area's top left corner.
  Rect area;
  Color background = kTransparent;
  /// The column can be pulled past its ends, and springs back.
  bool bounce = true;
  /// The player cannot scroll it.
  bool locked = false;
  /// Room left below the content.
  double bottomPadding = 0;
  std::function<void(double offset)> onScroll;
};

/// Its children get their touches and taps as usual, until the finger drags.
class ScrollView : public Handle<ScrollView> {
 public:
  using Handle::Handle;
  static ScrollView create(const Group& parent, ScrollViewOptions options);

  /// Of the view, not of the column.
  void setHeight(double height) const;

  /// What scrolls. Its origin is the column's top left corner.
  Group content() const;
  /// For long lists: files a node of `content()` that has its final place and size, so that it costs
  /// nothing while it is out of view. The content height grows to take it in.
  void append(const NodeHandle& node) const;

  /// The lowest edge of the content, unless it was set or nodes were appended.
  double contentHeight() const;
  void setContentHeight(double height) const;

  /// How much of the column lies above the view.
  double offset() const;
  double maxOffset() const;
  /// At a steady pace, and no further than the ends. A finger on the view has the last word.
  void scrollTo(double offset, Millis time = 0ms) const;
  void scrollToEnd(Millis time = 0ms) const { scrollTo(maxOffset(), time); }
};

}  // namespace velmora::platform
