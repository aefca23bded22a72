/// A handle that is dragged along a track to pick a whole number from 0 to 100.
#pragma once

#include <functional>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct SliderOptions {
  /// Frames: left cap, middle, right cap, fill, handle.
  Sheet skin;
  double width = 400;
  /// How large a cap is drawn. The middle and the fill are as high.
  Size capSize{64, 50};
  Size handleSize{64, 73};
  int value = 0;
  /// For every change that the player makes, also in mid-drag.
  std::function<void(int value)> onChange;
};

/// It is centred on its position. Its handle is named "handle".
class Slider : public Handle<Slider> {
 public:
  static constexpr int kMaximum = 100;

  using Handle::Handle;
  static Slider create(const Group& parent, SliderOptions options);

  int value() const;
  void setValue(int value) const;
};

}  // namespace velmora::platform
