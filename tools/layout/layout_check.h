/// Looks over what a stage shows, as a player would, for texts too small to read, texts against their
/// frames or each other, landmarks hidden, and numbers that open a line.
#pragma once

#include <string>
#include <vector>

#include "platform/display/stage.h"

namespace velmora::layout {

enum class FaultKind {
  /// The digits of the text's face come out below the floor.
  TooSmall,
  /// The ink lies within the margin of its frame's edge, or crosses it.
  AgainstFrame,
  /// Two texts, or a text and a landmark, share pixels.
  Overlap,
  /// More than a small share of a landmark lies under a cover.
  Covered,
  /// A line after the first begins with a number, which then reads as a list's.
  NumberOpensLine,
};

struct Fault {
  FaultKind kind;
  /// The text or the name of the node at fault.
  std::string subject;
  std::string detail;
};

/// In pixels of the window, since that is what the eye sees.
struct Rules {
  /// The least height of a digit's ink: about 15 minutes of arc at arm's length on a 1280 x 720 laptop
  /// screen. The outline is measured, and its soft edge shows some half a pixel more.
  double floor = 9.5;
  /// The least gap between a text's ink and its frame.
  double margin = 2;
  /// The share of a landmark that may lie under covers.
  double coveredShare = 0.15;
};

std::vector<Fault> checkLayout(platform::Stage& stage, const Rules& rules = {});

/// One line, such as `too small: "12" digits of 8.6 px`.
std::string describe(const Fault& fault);

}  // namespace velmora::layout
