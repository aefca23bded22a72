/*
 * Answers the layout engine's calls while a document is parsed, laid out and drawn. References are
 * resolved to full addresses before the page's resources are asked, so parsing is also how a
 * page's needs become known. Fonts and decoded pictures stay for the container's life and are
 * found again by id or address. The drawing calls share one Cairo context that is set only inside
 * `paint`.
 */
#include "platform/web/html_container.h"

#include <utility>

#include "base/text.h"
#include "platform/display/bitmaps.h"

namespace velmora::platform {

HtmlContainer::HtmlContainer(std::string url, Size view, PageResources& resources)
    : baseUrl_(std::move(url)), view_(view), resources_(resources) {}

std::string HtmlContainer::resolve(const std::string& reference, const char* base) const {
  // A null or empty `base` means the page itself. Style sheets pass their own address, as their
  // references are relative to them.
  return resolveUrl(base != nullptr && *base != '\0' ? base : baseUrl_, reference);
}

void HtmlContainer::paint(litehtml::document& document, cairo_t* cairo, const litehtml::position& clip) {
  cairo_ = cairo;
  document.draw(0, 0, 0, &clip);
  cairo_ = nullptr;
}

HtmlContainer::Id HtmlContainer::create_font(const char* families, int size, int weight,
                                             litehtml::font_style style, unsigned decoration,
                                             litehtml::font_metrics* metrics) {
  fonts_.emplace_back(families, size, weight, style == litehtml::fontStyleItalic, decoration);
  if (metrics != nullptr) *metrics = fonts_.back().metrics();
  // The size after the insertion is the id, so the first font gets 1 and lies at index 0. That
  // leaves 0 to mean no font.
  return fonts_.size();
}

int HtmlContainer::text_width(const char* text, Id font) {
  return font == 0 ? 0 : fonts_.at(font - 1).width(text);
}

void HtmlContainer::transform_text(std::string& text, litehtml::text_transform transform) {
  if (transform == litehtml::text_transform_uppercase) text = toUpper(text);
  if (transform == litehtml::text_transform_lowercase) text = toLower(text);
  if (transform == litehtml::text_transform_capitalize) text.replace(0, 1, toUpper(text.substr(0, 1)));
}

void HtmlContainer::set_base_url(const char* url) {
  // The new base is resolved against the old one, so it may itself be relative.
  if (url != nullptr) baseUrl_ = resolve(url);
}

void HtmlContainer::import_css(std::string& text, const std::string& url, std::string& base) {
  // `base` comes in as the importing sheet's address and leaves as the imported one's, which the
  // references inside that sheet then build on.
  base = resolve(url, base.c_str());
  // Each sheet is given once, or two that import each other would never end.
  if (importedSheets_.insert(base).second) text = resources_.get(base);
}

void HtmlContainer::load_image(const char* source, const char* base, bool /*redraw*/) {
  // The content is dropped here. Asking is enough to read a bundled file or to queue one from the
  // web.
  resources_.get(resolve(source, base));
}

void HtmlContainer::get_image_size(const char* source, const char* base, litehtml::size& size) {
  const Bitmap& bitmap = picture(source, base);
  size.width = bitmap.width;
  size.height = bitmap.height;
}

Bitmap& HtmlContainer::picture(const std::string& source, const char* base) {
  const auto [entry, isNew] = pictures_.try_emplace(source.empty() ? "" : resolve(source, base));
  // A picture that fails to decode, or whose file has not come yet, stays an empty bitmap as long
  // as this container lives. Parsing again after a fetch makes a new container, which decodes it
  // afresh.
  if (isNew) entry->second = decodeBitmap(resources_.get(entry->first)).value_or(Bitmap{});
  return entry->second;
}

void HtmlContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, static_cast<int>(view_.width), static_cast<int>(view_.height));
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = static_cast<int>(view_.width);
  media.height = media.device_height = static_cast<int>(view_.height);
  media.color = 8;
  media.resolution = 96;
}

void HtmlContainer::draw_text(Id, const char* text, Id font, litehtml::web_color color,
                              const litehtml::position& box) {
  setColor(cairo_, color);
  if (font != 0) fonts_.at(font - 1).draw(cairo_, text, box);
}

void HtmlContainer::draw_list_marker(Id, const litehtml::list_marker& marker) {
  paintBullet(cairo_, marker);
}

void HtmlContainer::draw_background(Id, const litehtml::background_paint& background) {
  paintBackground(cairo_, background, picture(background.image, background.baseurl.c_str()));
}

void HtmlContainer::draw_borders(Id, const litehtml::borders& borders, const litehtml::position& box,
                                 bool /*root*/) {
  paintBorders(cairo_, borders, box);
}

void HtmlContainer::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool,
                             bool) {
  // `del_clip` undoes this save, so the two must come in pairs. Nested clips narrow each other.
  cairo_save(cairo_);
  traceBox(cairo_, box, radii);
  cairo_clip(cairo_);
}

void HtmlContainer::del_clip() {
  cairo_restore(cairo_);
}

}  // namespace velmora::platform
