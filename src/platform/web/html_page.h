/// One parsed web page: it is laid out for a view, painted strip by strip, and asked about its links.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/paint.h"
#include "platform/web/page_resources.h"

namespace velmora::platform {

/// Measures are content units from the page's top left corner.
class HtmlPage {
 public:
  struct Refresh {
    std::string url;
    Millis delay{0};
  };

  /// Parsing asks `resources` for every style sheet and picture. It must outlive the page.
  HtmlPage(const std::string& html, const std::string& url, Size view, PageResources& resources);
  HtmlPage(const HtmlPage&) = delete;
  HtmlPage& operator=(const HtmlPage&) = delete;
  ~HtmlPage();

  /// Gives the page's height. What follows needs it done.
  double layOut();

  /// The strip of `rows` pixels that begins `firstRow` pixels down the page.
  Bitmap paint(int firstRow, int rows, double pixelsPerUnit) const;
  /// The full address of the link at the point.
  std::optional<std::string> linkAt(Point point) const;
  /// How far down the element of that id, or the anchor of that name, begins.
  std::optional<double> anchorTop(const std::string& name) const;
  /// Where the page's refresh tag leads.
  std::optional<Refresh> refresh() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace velmora::platform
