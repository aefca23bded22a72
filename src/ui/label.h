/// Texts that stay inside their box in every language.
#pragma once

#include <string>

#include "platform/controls/fitted_text.h"
#include "ui/kit.h"

namespace velmora::ui {

struct LabelOptions {
  double size = theme::messageTextFontSize;
  Color color = theme::headerColor;
  /// The box. With none the text is as wide as it comes.
  double width = 0;
  /// Above 0 the text wraps, and is made smaller until it is no higher than this. Otherwise it is one
  /// line, made smaller until it is no wider than the box.
  double wrapHeight = 0;
  Align align = Align::Center;
  const char* font = theme::fontName;
  bool embossed = true;
};

/// Its position is the middle of its left edge, its centre or the middle of its right edge, as it is
/// aligned.
Text newLabel(const Kit& kit, const Group& parent, std::string text, const LabelOptions& options = {});
/// Gives a label another text, fitted afresh.
void setLabel(const Kit& kit, const Text& label, std::string text, const LabelOptions& options);

/// Moves labels that stand in a row, each at its middle, onto the lowest of their baselines: a line of
/// digits and Latin letters, set by another face than the language's words, has a shorter box.
void shareBaseline(const std::vector<Text>& labels);

/// How far across a text its position lies when it is so aligned, from 0 to 1.
double anchorOf(Align align);

using platform::shrinkToFit;

}  // namespace velmora::ui
