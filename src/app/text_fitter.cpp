/*
 * Chooses font sizes in two ways: adjustFontSizeByHeight estimates a text's width from its length
 * and two cached ratios, while sizeForPieces measures each unbreakable piece on the stage.
 */
#include "app/text_fitter.h"

#include <algorithm>

#include "app/line_breaks.h"
#include "app/theme.h"
#include "base/text.h"
#include "platform/controls/fitted_text.h"
#include "platform/display/stage.h"

namespace velmora::app {

double TextFitter::adjustFontSizeByHeight(double size, std::string_view text, double maxWidth,
                                          double maxHeight, bool byWidth) const {
  const auto [heightRatio, widthRatio] = ratios();
  const auto length = static_cast<double>(utf8Length(text));
  // With a width ratio of 2, ten characters at size 24 are taken to be 10 * 24 / 2 = 120 wide. In
  // a box 60 wide, fitting by width gives 60 * 2 / 10 = 12. The check for empty text also keeps
  // the length from dividing by zero.
  if (text.empty() || maxWidth >= length * size / widthRatio) return size;
  // Below the readable size a text wraps or loses its end to an ellipsis instead.
  const double readable =
      platform::readableSize(stage_, std::string(text), {.font = theme::headerFontName, .size = size});
  const double fitted = byWidth ? maxWidth * widthRatio / length : maxHeight * heightRatio;
  // The outer minimum matters when the readable size is above the requested one: the request then
  // wins.
  return std::min(size, std::max(fitted, readable));
}

double TextFitter::sizeForPieces(double size, std::string_view text, double width, const char* font) const {
  double fitting = size;
  for (const std::string& piece : unbreakablePieces(text)) {
    const double wide = stage_.measureText(piece, {.font = font, .size = size}).width;
    // Width is taken to grow in step with size: a piece 200 wide at size 40 gets 20 in a width of
    // 100.
    if (wide > width) fitting = std::min(fitting, size * width / wide);
  }
  return fitting;
}

const TextFitter::Ratios& TextFitter::ratios() const {
  if (!ratios_) {
    constexpr double kSmall = 12;
    constexpr double kLarge = 24;
    const std::string sample = "abcdefghijklmopqrstuvwxyz1234567890-";
    const auto measure = [&](double size) {
      return stage_.measureText(sample, {.font = theme::headerFontName, .size = size, .embossed = true});
    };
    const Size small = measure(kSmall);
    const Size large = measure(kLarge);
    // Adding both measurements averages out rounding at either size. The sample is plain ASCII, so
    // its bytes count its characters.
    ratios_ = {(kSmall + kLarge) / (small.height + large.height),
               (kSmall + kLarge) * static_cast<double>(sample.size()) / (small.width + large.width)};
  }
  return *ratios_;
}

}  // namespace velmora::app
