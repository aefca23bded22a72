/// Keeps a label inside its box, whatever the language.
#pragma once

#include "platform/display/nodes.h"

namespace velmora::platform {

/// Makes the font smaller until the text, as laid out, fits. A side of 0 is no limit.
void shrinkToFit(const Text& text, Size room);
/// Makes the font of a wrapped text smaller until no piece that may not be broken is, though not below
/// `smallest`.
void shrinkToKeepPieces(const Text& text, double smallest);

}  // namespace velmora::platform
