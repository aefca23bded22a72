/// A row of labelled segments, one of which is selected.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct SegmentedControlOptions {
  /// Frames: left, middle, right; the same three selected; the divider.
  Sheet skin;
  std::vector<std::string> labels;
  /// Segments count from 1.
  int selected = 1;
  double segmentWidth = 100;
  /// When a label is too wide for its segment, all are made smaller.
  TextStyle labelStyle;
  Color selectedLabelColor = kBlack;
  std::function<void(int segmentNumber)> onPress;
};

/// Its position is its top left corner. Its segments are named "segment1", "segment2" and so on.
class SegmentedControl : public Handle<SegmentedControl> {
 public:
  using Handle::Handle;
  static SegmentedControl create(const Group& parent, SegmentedControlOptions options);

  int segmentNumber() const;
  void select(int segmentNumber) const;
};

}  // namespace velmora::platform
