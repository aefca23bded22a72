/*
 * Fits text in two passes: the fitter estimates a font size, then shrinkToFit corrects it against
 * the real label. newLabel makes an empty text with the right anchor and leaves the rest to
 * setLabel.
 */
#include "ui/label.h"

#include <algorithm>

namespace velmora::ui {

void shareBaseline(const std::vector<Text>& labels) {
  const auto belowMiddle = [](const Text& label) { return label.baseline() - label.height() / 2; };
  double lowest = 0;
  // With baselines 10 and 14 below their middles, the first label moves down by 4 and the second
  // stays.
  for (const Text& label : labels) lowest = std::max(lowest, belowMiddle(label));
  for (const Text& label : labels) label.setY(label.y() + lowest - belowMiddle(label));
}

double anchorOf(Align align) {
  if (align == Align::Center) return 0.5;
  return align == Align::Left ? 0 : 1;
}

Text newLabel(const Kit& kit, const Group& parent, std::string text, const LabelOptions& options) {
  Text label = parent.text("").setAnchor(anchorOf(options.align), 0.5);
  setLabel(kit, label, std::move(text), options);
  return label;
}

void setLabel(const Kit& kit, const Text& label, std::string text, const LabelOptions& options) {
  const bool wraps = options.wrapHeight > 0;
  // Without a width there is no box to estimate for, and the size is taken as given. The text is
  // read here, before it is moved into the label.
  const double size = options.width > 0 ? kit.fitter.adjustFontSizeByHeight(options.size, text, options.width,
                                                                            options.wrapHeight, !wraps)
                                        : options.size;
  label.setText(std::move(text))
      .setStyle({.font = options.font,
                 .size = size,
                 .color = options.color,
                 .width = wraps ? options.width : 0,
                 .align = options.align,
                 .embossed = options.embossed});
  // The estimate counts every character as an average Latin letter, which many scripts outgrow.
  shrinkToFit(label, wraps ? Size{0, options.wrapHeight} : Size{options.width, 0});
}

}  // namespace velmora::ui
