/// The segmented control in the app's own skin.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/segmented_control.h"

namespace velmora::ui {

/// Its position is its top left corner. Segments count from 1.
platform::SegmentedControl createSegmentControl(const platform::Group& parent,
                                                std::function<void(int segmentNumber)> onPress,
                                                std::vector<std::string> labels, int selected,
                                                double segmentWidth);

}  // namespace velmora::ui
