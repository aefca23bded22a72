/// Paints the boxes of a web page: backgrounds, pictures, borders and bullets. For this folder only.
#pragma once

#include <litehtml/litehtml.h>

#include "platform/display/cairo_surface.h"

namespace velmora::platform {

void setColor(cairo_t* cairo, const litehtml::web_color& color);
/// Adds the outline of a box with rounded corners to the path.
void traceBox(cairo_t* cairo, const litehtml::position& box, const litehtml::border_radiuses& radii);

/// An empty `picture` leaves only the colour.
void paintBackground(cairo_t* cairo, const litehtml::background_paint& background, Bitmap& picture);
/// Every style of border is drawn solid.
void paintBorders(cairo_t* cairo, const litehtml::borders& borders, const litehtml::position& box);
void paintBullet(cairo_t* cairo, const litehtml::list_marker& marker);

}  // namespace velmora::platform
