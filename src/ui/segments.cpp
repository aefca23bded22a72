/*
 * Creates a platform segmented control with the app's sheet, fonts and colours, handing over the
 * labels and the callback by move.
 */
#include "ui/segments.h"

#include "app/theme.h"

namespace velmora::ui {

platform::SegmentedControl createSegmentControl(const platform::Group& parent,
                                                std::function<void(int segmentNumber)> onPress,
                                                std::vector<std::string> labels, int selected,
                                                double segmentWidth) {
  constexpr Size kSegment{40, 68};
  // The divider is 4 wide where the grid's cells are 40, so it cannot be cut as one of them. It
  // shares their height of 68.
  constexpr Rect kDivider{245, 0, 4, 68};
  auto skin = platform::Sheet::grid(std::string(theme::controlsDir) + "segmentSheet.png", kSegment, 6, 6);
  // Added after the grid's frames, so it is the last one in the skin; putting it earlier would
  // shift the index of those behind it.
  skin.frames.push_back(kDivider);
  return platform::SegmentedControl::create(parent,
                                            {.skin = std::move(skin),
                                             .labels = std::move(labels),
                                             .selected = selected,
                                             .segmentWidth = segmentWidth,
                                             .labelStyle = {.font = theme::headerFontName,
                                                            .size = theme::messageTitleFontSize - 4,
                                                            .color = theme::introGoColor.withAlpha(0.71)},
                                             .selectedLabelColor = theme::headerColor,
                                             .onPress = std::move(onPress)});
}

}  // namespace velmora::ui
