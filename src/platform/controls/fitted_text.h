/// Keeps a control's label inside its box, whatever the language.
#pragma once

#include "platform/display/nodes.h"

namespace velmora::platform {

/// Makes an unwrapped text smaller when it is larger than `room`.
void shrinkToFit(const Text& text, Size room);

}  // namespace velmora::platform
