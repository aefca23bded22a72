/// Picks a font size for a box from the number of characters, without laying the text out.
#pragma once

#include <optional>
#include <string_view>

namespace velmora::platform {
class Stage;
}

namespace velmora::app {

class TextFitter {
 public:
  explicit TextFitter(const platform::Stage& stage) : stage_(stage) {}

  /// A text that looks wider than `maxWidth` gets a smaller size: one that fits that width when
  /// `byWidth`, else one whose line fits `maxHeight`, but none below the readable size. It never grows.
  double adjustFontSizeByHeight(double size, std::string_view text, double maxWidth, double maxHeight,
                                bool byWidth) const;
  /// At most `size`, and small enough that the widest piece that a line cannot break within fits the
  /// width, so that the lines break only where they may.
  double sizeForPieces(double size, std::string_view text, double width, const char* font) const;

 private:
  struct Ratios {
    double pixelHeightToFontRatio = 0;
    double pixelWidthToFontRatio = 0;
  };

  /// Measured on first use, so that the splash need not wait for the fonts.
  const Ratios& ratios() const;

  const platform::Stage& stage_;
  mutable std::optional<Ratios> ratios_;
};

}  // namespace velmora::app
