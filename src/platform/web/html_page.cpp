/*
 * Parses a page and answers questions about it: its height, its pixels, its links, anchors and
 * refresh tag. The constructor parses, which makes the container ask for the files the page needs.
 * `layOut` then gives the elements the places that `paint`, `linkAt` and `anchorTop` read, while
 * `refresh` needs only the attributes. `paint` takes rows in pixels, and the other measures are
 * content units.
 */
#include "platform/web/html_page.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "platform/web/html_container.h"

namespace velmora::platform {
namespace {

// The web's pages count on white paper. The game's own lie on the scene behind them.
constexpr std::uint32_t kWhitePixel = 0xFFFFFFFF;
constexpr std::uint32_t kClearPixel = 0;

/// How elements look until a page says otherwise. The layout engine has no such sheet of its own.
constexpr const char* kDefaultStyle = R"css(
html, body, div, p, pre, blockquote, address, center, hr, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd,
article, aside, details, figcaption, figure, footer, form, header, main, nav, section, summary
  { display: block }
head, link, meta, script, style, template, title, iframe, input, select, svg, [hidden] { display: none }
html { width: 100% }
body { margin: 16px }
p, pre, ul, ol, dl { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin: 0.8em 0 }
h1 { font-size: 2em }
h2 { font-size: 1.5em }
h3 { font-size: 1.2em }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }
dd { margin-left: 40px }
b, strong, th { font-weight: bold }
i, em, cite, address { font-style: italic }
u, ins, a[href] { text-decoration: underline }
s, del { text-decoration: line-through }
a[href] { color: #1a4f8b }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
pre, code, kbd, tt { font-family: monospace }
pre { white-space: pre }
center, caption, th { text-align: center }
hr { margin: 0.5em 0; border-top: 1px solid gray }
br, img { display: inline-block }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)css";

/// Reads the content of a refresh tag: "5; url=next.html".
std::optional<HtmlPage::Refresh> parseRefresh(const std::string& content) {
  constexpr std::string_view kKey = "url=";
  // Lower case serves the search alone, and the address is cut from the original text. For "5;
  // url=next.html" the key is at 3, the number stops at the semicolon and gives 5, and "next.html"
  // is left. Without digits the delay stays 0, and content without an address gives no refresh.
  const std::size_t key = toLower(content).find(kKey);
  if (key == std::string::npos) return std::nullopt;
  unsigned seconds = 0;
  std::from_chars(content.data(), content.data() + key, seconds);
  std::string url = content.substr(key + kKey.size());
  url.erase(0, url.find_first_not_of(" '\""));
  // If only blanks and quotes were there, the address is empty by now, and the failed search plus
  // one wraps to 0, which is still a valid position.
  url.erase(url.find_last_not_of(" '\"") + 1);
  return HtmlPage::Refresh{replaceAll(url, "{userAgent}", kUserAgent), std::chrono::seconds(seconds)};
}

}  // namespace

// The document keeps pointers to the container and the context, so it is declared last and goes
// first. Living on the heap, the parts keep their addresses.
struct HtmlPage::Parts {
  Size view;
  std::uint32_t paper;
  HtmlContainer container;
  litehtml::context context;
  litehtml::document::ptr document;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& url, Size view, PageResources& resources)
    : parts_(std::make_unique<Parts>(
          Parts{view, isBundledUrl(url) ? kClearPixel : kWhitePixel, HtmlContainer(url, view, resources)})) {
  // The style must be loaded before the document is created, since creating it applies the sheet.
  parts_->context.load_master_stylesheet(kDefaultStyle);
  parts_->document = litehtml::document::createFromUTF8(html.c_str(), &parts_->container, &parts_->context);
}

HtmlPage::~HtmlPage() = default;

double HtmlPage::layOut() {
  parts_->document->render(static_cast<int>(parts_->view.width));
  return parts_->document->height();
}

Bitmap HtmlPage::paint(int firstRow, int rows, double pixelsPerUnit) const {
  // Rounded up so that the last column is covered: 360.5 units at 1.5 pixels each need 541 pixels.
  Bitmap bitmap{static_cast<int>(std::ceil(parts_->view.width * pixelsPerUnit)), rows};
  bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(rows),
                       parts_->paper);

  const CairoSurface surface = surfaceOver(bitmap);
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  // The shift comes before the scale and so counts in pixels. With `firstRow` 128 and a scale of
  // 2, unit 70 lands on row 140 - 128 = 12. In the other order the page would move by 256 pixels.
  cairo_translate(cairo.get(), 0, -firstRow);
  cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);

  // Flourishes reach beyond their line's box, so the lines next to the strip are drawn too.
  constexpr int kOverhang = 16;
  // The clip is in content units. For rows 256 to 384 at a scale of 2 the strip covers units 128
  // to 192, and the clip runs from 112 to 208. The extra unit of width makes up for the fraction
  // cut off.
  const litehtml::position clip(0, static_cast<int>(firstRow / pixelsPerUnit) - kOverhang,
                                static_cast<int>(parts_->view.width) + 1,
                                static_cast<int>(rows / pixelsPerUnit) + 2 * kOverhang);
  parts_->container.paint(*parts_->document, cairo.get(), clip);
  return bitmap;
}

std::optional<std::string> HtmlPage::linkAt(Point point) const {
  const int x = static_cast<int>(point.x);
  const int y = static_cast<int>(point.y);
  // The search starts at the innermost element and climbs, so a tap on bold text inside a link
  // still finds the link. A point that hits nothing gives no element and ends the loop at once.
  for (auto element = parts_->document->root()->get_element_by_point(x, y, x, y); element;
       element = element->parent()) {
    const char* href = element->get_attr("href");
    if (href != nullptr) return parts_->container.resolve(href);
  }
  return std::nullopt;
}

std::optional<double> HtmlPage::anchorTop(const std::string& name) const {
  for (const auto& element : parts_->document->root()->select_all("*")) {
    // The default stands in for a missing attribute. An empty one would let an empty name match
    // the first element that has no id.
    if (name == element->get_attr("id", "#") || name == element->get_attr("name", "#")) {
      return element->get_placement().y;
    }
  }
  return std::nullopt;
}

std::optional<HtmlPage::Refresh> HtmlPage::refresh() const {
  for (const auto& meta : parts_->document->root()->select_all("meta")) {
    if (toLower(meta->get_attr("http-equiv", "")) != "refresh") continue;
    auto refresh = parseRefresh(meta->get_attr("content", ""));
    if (refresh) refresh->url = parts_->container.resolve(refresh->url);
    // The first refresh tag decides, even when its content gives nothing.
    return refresh;
  }
  return std::nullopt;
}

}  // namespace velmora::platform
