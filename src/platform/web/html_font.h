/// A font of a web page, which measures and draws its words. For this folder only.
#pragma once

#include <litehtml/litehtml.h>
#include <pango/pangocairo.h>

#include <string>
#include <unordered_map>

#include "platform/display/owned.h"

namespace velmora::platform {

class HtmlFont {
 public:
  /// `families` is a style sheet's list; `weight` runs from 100 to 900.
  HtmlFont(std::string families, int size, int weight, bool italic, unsigned decoration);

  const litehtml::font_metrics& metrics() const { return metrics_; }
  int width(const std::string& text);
  /// In the current colour.
  void draw(cairo_t* cairo, const std::string& text, const litehtml::position& box) const;

 private:
  Owned<PangoLayout, g_object_unref> layout_;
  litehtml::font_metrics metrics_;
  unsigned decoration_;
  /// Every word of a page is measured, and most of them many times.
  std::unordered_map<std::string, int> widths_;
};

}  // namespace velmora::platform
