/*
 * Measures and draws words with one Pango layout per font. The constructor gives the layout its
 * font and reads the metrics from a sample letter. `width` and `draw` then reuse that layout, so
 * each sets its own text before anything else is asked of it.
 */
#include "platform/web/html_font.h"

#include <algorithm>

namespace velmora::platform {
namespace {

constexpr int kMaxFontSize = 400;

/// Without hinting a word is as wide at one scale as at any other, so one layout serves them all.
PangoLayout* newUnhintedLayout() {
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // With this and the unrounded glyph positions below, advances keep their fractions instead of
  // snapping to the pixels of one scale.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
  PangoLayout* layout = pango_layout_new(context);
  // The layout holds its own reference to the context.
  g_object_unref(context);
  return layout;
}

}  // namespace

HtmlFont::HtmlFont(std::string families, int size, int weight, bool italic, unsigned decoration)
    : layout_(newUnhintedLayout()), decoration_(decoration) {
  // Pango wants bare family names between commas, while style sheets may quote them.
  std::erase_if(families, [](char c) { return c == '"' || c == '\''; });
  // A size of 0 becomes 1 and one of 1000 becomes 400, so the product with `PANGO_SCALE` stays
  // small.
  size = std::clamp(size, 1, kMaxFontSize);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, families.c_str());
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_font_description_set_weight(description, static_cast<PangoWeight>(std::clamp(weight, 100, 900)));
  pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout_.get(), description);
  pango_font_description_free(description);

  pango_layout_set_text(layout_.get(), "x", -1);
  PangoRectangle ink;
  PangoRectangle line;
  pango_layout_get_pixel_extents(layout_.get(), &ink, &line);
  metrics_.height = line.height;
  metrics_.ascent = PANGO_PIXELS(pango_layout_get_baseline(layout_.get()));
  metrics_.descent = metrics_.height - metrics_.ascent;
  // The inked part of an "x" is the x-height, while the logical line above gives the height of the
  // whole font.
  metrics_.x_height = ink.height;
  // Spaces of decorated text must be drawn as well, or an underline would break between words.
  metrics_.draw_spaces = decoration != litehtml::font_decoration_none;
}

int HtmlFont::width(const std::string& text) {
  const auto [entry, isNew] = widths_.try_emplace(text);
  if (isNew) {
    int width = 0;
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    pango_layout_get_size(layout_.get(), &width, nullptr);
    // Pango counts in 1024ths and this rounds to the nearest: 10752 units are 10.5 pixels and give
    // 11.
    entry->second = PANGO_PIXELS(width);
  }
  return entry->second;
}

void HtmlFont::draw(cairo_t* cairo, const std::string& text, const litehtml::position& box) const {
  // Pango draws a line from its baseline, not from its top.
  const double baseline = box.y + metrics_.ascent;
  pango_layout_set_text(layout_.get(), text.c_str(), -1);
  cairo_move_to(cairo, box.x, baseline);
  pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout_.get(), 0));

  // Drops the current point that the text left, so the fill below covers just the decoration.
  cairo_new_path(cairo);
  if ((decoration_ & litehtml::font_decoration_underline) != 0) {
    cairo_rectangle(cairo, box.x, baseline + 2, box.width, 1);
  }
  if ((decoration_ & litehtml::font_decoration_linethrough) != 0) {
    cairo_rectangle(cairo, box.x, baseline - metrics_.x_height / 2.0, box.width, 1);
  }
  cairo_fill(cairo);
}

}  // namespace velmora::platform
