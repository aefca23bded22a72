/*
 * Paints the box decorations of a litehtml page with cairo: backgrounds, borders and list bullets.
 * Most shapes come from traceBox, which only adds an outline to the current path; the caller then
 * clips to it or fills it. Clips, scaling and fill rules are kept between cairo_save and
 * cairo_restore, so that they don't reach the next box.
 */
#include "platform/web/html_boxes.h"

#include <algorithm>
#include <numbers>

namespace velmora::platform {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// Leaves its clip and scaling set on `cairo`, so the caller must save and restore around it.
void paintPicture(cairo_t* cairo, const litehtml::background_paint& background, Bitmap& picture) {
  const double width = background.image_size.width;
  const double height = background.image_size.height;
  if (picture.pixels.empty() || width <= 0 || height <= 0) return;

  const bool both = background.repeat == litehtml::background_repeat_repeat;
  const bool across = both || background.repeat == litehtml::background_repeat_repeat_x;
  const bool down = both || background.repeat == litehtml::background_repeat_repeat_y;
  const litehtml::position& box = background.clip_box;
  // The clip spans the whole box in a repeating direction and one picture in the other. So
  // repeat-x shows a single row, although the pattern below repeats both ways.
  cairo_rectangle(cairo, across ? box.x : background.position_x, down ? box.y : background.position_y,
                  across ? box.width : width, down ? box.height : height);
  cairo_clip(cairo);

  cairo_translate(cairo, background.position_x, background.position_y);
  // A picture 64 pixels wide that is to show at 32 is scaled by 0.5. The clip was set before this
  // and keeps its size.
  cairo_scale(cairo, width / picture.width, height / picture.height);
  const CairoSurface surface = surfaceOver(picture);
  cairo_set_source_surface(cairo, surface.get(), 0, 0);
  // Padding carries the edge pixels outwards, so a scaled picture that doesn't repeat keeps its
  // rim from blending into transparency.
  cairo_pattern_set_extend(cairo_get_source(cairo), across || down ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_paint(cairo);
}

int visibleWidth(const litehtml::border& border) {
  // The styles "none" and "hidden" come first in the enumeration, so whatever lies above them is
  // drawn.
  return border.style > litehtml::border_style_hidden ? border.width : 0;
}

}  // namespace

void setColor(cairo_t* cairo, const litehtml::web_color& color) {
  cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                        color.alpha / 255.0);
}

// Adds a closed outline, clockwise from the bottom right; cairo joins the arcs with straight
// sides. Corners are circular and use the horizontal radii only.
void traceBox(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radii) {
  const auto corner = [&](int radius, double x, double y, Point inwards, int quarter) {
    // Half the shorter side is the limit, so that opposite corners can't overlap: a radius of 30
    // in an 80 by 20 box becomes 10. At zero the arc shrinks to the corner point.
    const double r = std::max(0.0, std::min({1.0 * radius, box.width / 2.0, box.height / 2.0}));
    cairo_arc(cairo, x + inwards.x * r, y + inwards.y * r, r, quarter * kQuarterTurn,
              (quarter + 1) * kQuarterTurn);
  };
  // Without a new sub-path, a line would join this outline to one already in the path, as when
  // paintBorders traces two.
  cairo_new_sub_path(cairo);
  corner(radii.bottom_right_x, box.right(), box.bottom(), {-1, -1}, 0);
  corner(radii.bottom_left_x, box.left(), box.bottom(), {1, -1}, 1);
  corner(radii.top_left_x, box.left(), box.top(), {1, 1}, 2);
  corner(radii.top_right_x, box.right(), box.top(), {-1, 1}, 3);
  cairo_close_path(cairo);
}

void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, Bitmap& picture) {
  cairo_save(cairo);
  // The root's background covers the whole view, however short the page is.
  if (!background.is_root) {
    // Successive clips intersect, so the paint stays within both the rounded border box and the
    // clip box.
    traceBox(cairo, background.border_box, background.border_radius);
    cairo_clip(cairo);
    traceBox(cairo, background.clip_box, {});
    cairo_clip(cairo);
  }
  setColor(cairo, background.color);
  cairo_paint(cairo);
  paintPicture(cairo, background, picture);
  cairo_restore(cairo);
}

void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const litehtml::position& box) {
  litehtml::margins widths;
  widths.top = visibleWidth(borders.top);
  widths.right = visibleWidth(borders.right);
  widths.bottom = visibleWidth(borders.bottom);
  widths.left = visibleWidth(borders.left);
  litehtml::position inner = box;
  inner -= widths;
  litehtml::border_radiuses innerRadii = borders.radius;
  innerRadii -= widths;

  // Each side paints the ring between the two outlines, as far as its rounded corners reach.
  const auto paintSide = [&](const litehtml::border& side, const litehtml::position& strip) {
    // The strip of a side without width can still be as deep as the corner radius, and would paint
    // over the ends of its neighbours.
    if (visibleWidth(side) == 0) return;
    cairo_save(cairo);
    traceBox(cairo, strip, {});
    cairo_clip(cairo);
    traceBox(cairo, box, borders.radius);
    traceBox(cairo, inner, innerRadii);
    // Both outlines run the same way, so the default winding rule would fill the middle as well.
    // Even-odd leaves out what lies inside both.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cairo, side.color);
    cairo_fill(cairo);
    cairo_restore(cairo);
  };
  // With a width of 2 and corner radii of 10 the strip is 10 deep, enough to take in the whole
  // curve.
  const int top = std::max({widths.top, borders.radius.top_left_y, borders.radius.top_right_y});
  const int bottom = std::max({widths.bottom, borders.radius.bottom_left_y, borders.radius.bottom_right_y});
  paintSide(borders.left, {box.x, box.y, widths.left, box.height});
  paintSide(borders.right, {inner.right(), box.y, widths.right, box.height});
  // Top and bottom come after the sides, so where strips overlap at the corners their colours win.
  paintSide(borders.top, {box.x, box.y, box.width, top});
  paintSide(borders.bottom, {box.x, box.bottom() - bottom, box.width, bottom});
}

void paintBullet(cairo_t* cairo, const litehtml::list_marker& marker) {
  const litehtml::position& box = marker.pos;
  setColor(cairo, marker.color);
  if (marker.marker_type == litehtml::list_style_type_square) {
    traceBox(cairo, box, {});
  } else {
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0, 4 * kQuarterTurn);
  }
  // Only the "circle" type is drawn as a ring; squares and the remaining types are filled.
  if (marker.marker_type == litehtml::list_style_type_circle) {
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
  } else {
    cairo_fill(cairo);
  }
}

}  // namespace velmora::platform
