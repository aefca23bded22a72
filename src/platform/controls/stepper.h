/// A minus and a plus that step a number, and repeat while they are held.
#pragma once

#include <functional>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct StepperOptions {
  /// Frames: normal, minus disabled, plus disabled, minus pressed, plus pressed.
  Sheet skin;
  int minimum = 0;
  int maximum = 100;
  int value = 0;
  /// For every step that the player makes.
  std::function<void(int value)> onChange;
};

/// It is centred on its position. Its halves are named "minus" and "plus".
class Stepper : public Handle<Stepper> {
 public:
  using Handle::Handle;
  static Stepper create(const Group& parent, StepperOptions options);

  int value() const;
  void setValue(int value) const;
  /// A value above it comes down to it.
  void setMaximum(int maximum) const;
};

}  // namespace velmora::platform
