/// Keeps a label inside its box, whatever the language, and never smaller than reads at arm's length.
#pragma once

#include "platform/display/nodes.h"

namespace velmora::platform {

class Stage;

/// In units: the least height of a digit's ink that reads at arm's length in the smallest window that the
/// canvas is fitted to, 1280 x 720, where a unit takes 0.97 pixels.
inline constexpr double kLeastDigitHeight = 10;

/// The font size at which the face that sets the text in this style has digits `kLeastDigitHeight` tall.
double readableSize(const Stage& stage, const std::string& text, const TextStyle& style);

/// How far the middle of the face's letters, from the tops of its capitals to the ends of its descenders,
/// lies below the middle of the text's box: a line that must sit in the middle of a frame is raised by it.
double letterMiddleDrop(const Text& text);

/// Makes the font smaller until the text, as laid out, fits. A side of 0 is no limit. A text that would have
/// to shrink below the readable size stops there, and loses its end to an ellipsis instead; one set smaller
/// than that to begin with only keeps its size.
void shrinkToFit(const Text& text, Size room);
/// Makes the font of a wrapped text smaller until no piece that may not be broken is, though not below
/// `smallest`.
void shrinkToKeepPieces(const Text& text, double smallest);

}  // namespace velmora::platform
