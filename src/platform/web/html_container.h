/// What the layout engine asks of its host: fonts, files and paint. For this folder only.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>

#include "platform/web/html_boxes.h"
#include "platform/web/html_font.h"
#include "platform/web/page_resources.h"

namespace velmora::platform {

class HtmlContainer final : public litehtml::document_container {
 public:
  HtmlContainer(std::string url, Size view, PageResources& resources);

  /// The full address of a reference in the page, or in the style sheet at `base`.
  std::string resolve(const std::string& reference, const char* base = nullptr) const;
  void paint(litehtml::document& document, cairo_t* cairo, const litehtml::position& clip);

 private:
  using Id = litehtml::uint_ptr;

  Id create_font(const char* families, int size, int weight, litehtml::font_style style, unsigned decoration,
                 litehtml::font_metrics* metrics) override;
  int text_width(const char* text, Id font) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return kDefaultFontSize; }
  const char* get_default_font_name() const override { return "Open Sans"; }

  void set_base_url(const char* url) override;
  void import_css(std::string& text, const std::string& url, std::string& base) override;
  void load_image(const char* source, const char* base, bool redraw) override;
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;

  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;

  void draw_text(Id, const char* text, Id font, litehtml::web_color color,
                 const litehtml::position& box) override;
  void draw_list_marker(Id, const litehtml::list_marker& marker) override;
  void draw_background(Id, const litehtml::background_paint& background) override;
  void draw_borders(Id, const litehtml::borders& borders, const litehtml::position& box, bool root) override;
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
  void del_clip() override;

  // Fonts go with the container, links are found by `HtmlPage`, and the rest has no use here.
  void delete_font(Id) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_caption(const char*) override {}
  void set_cursor(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void get_language(std::string&, std::string&) const override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    return nullptr;
  }

  Bitmap& picture(const std::string& source, const char* base);

  static constexpr int kDefaultFontSize = 18;

  std::string baseUrl_;
  Size view_;
  PageResources& resources_;
  /// A font's id is its place here, counted from 1.
  std::deque<HtmlFont> fonts_;
  std::map<std::string, Bitmap> pictures_;
  std::set<std::string> importedSheets_;
  /// Set while painting.
  cairo_t* cairo_ = nullptr;
};

}  // namespace velmora::platform
