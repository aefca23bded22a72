/// Keeps a label inside its box, whatever the language.
#pragma once

#include "platform/display/nodes.h"

namespace velmora::platform {

/// Makes the font smaller until the text, as laid out, fits. A side of 0 is no limit.
void shrinkToFit(const Text& text, Size room);

}  // namespace velmora::platform
