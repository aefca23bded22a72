#include "ui/label.h"

#include <algorithm>

namespace velmora::ui {
namespace {

constexpr double kSmallestSize = 10;
constexpr double kShrinkStep = 0.95;

double anchorOf(Align align) {
  if (align == Align::Center) return 0.5;
  return align == Align::Left ? 0 : 1;
}

}  // namespace

Text newLabel(const Kit& kit, const Group& parent, std::string text, const LabelOptions& options) {
  Text label = parent.text("").setAnchor(anchorOf(options.align), 0.5);
  setLabel(kit, label, std::move(text), options);
  return label;
}

void setLabel(const Kit& kit, const Text& label, std::string text, const LabelOptions& options) {
  const bool wraps = options.wrapHeight > 0;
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

void shrinkToFit(const Text& text, Size box) {
  const auto shrinkBy = [&](double factor) {
    text.setFontSize(std::max(kSmallestSize, text.style().size * factor));
  };
  const auto canShrink = [&] { return text && text.style().size > kSmallestSize; };
  if (box.width > 0 && text.size().width > box.width) shrinkBy(box.width / text.size().width);
  while (box.height > 0 && text.size().height > box.height && canShrink()) shrinkBy(kShrinkStep);
}

}  // namespace velmora::ui
