/*
 * Shows a page as a column of images, painted when they come into view. Scrolling, a resized stage
 * and a new page all end in `paintStripsInView`, which drops far strips, paints missing ones and
 * then aligns the layer with the pixels. Strips are numbered from the top of the page, so a number
 * alone tells a strip's place.
 */
#include "platform/web/page_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/stage.h"

namespace velmora::platform {
namespace {

/// In pixels: few enough for a strip to be painted within a frame.
constexpr int kStripRows = 128;
/// Strips this far from the view are kept, for a reader who scrolls back.
constexpr int kSpareStrips = 6;

}  // namespace

PageView::PageView(const Group& parent, Size size, std::function<void(Point)> onTap)
    : size_(size),
      scroll_(ScrollView::create(parent, {.area = {0, 0, size.width, size.height},
                                          .bounce = false,
                                          .onScroll = [this](double) { paintStripsInView(); }})) {
  touchArea_.onTap([this, onTap = std::move(onTap)] { onTap(touched_); }).onTouch([this](const Touch& touch) {
    // The tap handler gets no point of its own, so the start of the touch is kept for it, in the
    // page's coordinates.
    touched_ = scroll_.content().toLocal(touch.start);
    return true;
  });
  // Strips are painted for one scale, which a resize may change, so all are painted anew.
  scroll_.keep(parent.stage().resized.on([this] { repaint(); }));
}

void PageView::show(HtmlPage& page) {
  const double height = std::max(page.layOut(), size_.height);
  // Without a page, scroll events set off by the next lines paint nothing. Otherwise they could
  // mix the old page's strips with the new height.
  page_ = nullptr;
  scroll_.setContentHeight(height);
  scroll_.scrollTo(0);
  touchArea_.setSize({size_.width, height});
  page_ = &page;
  repaint();
}

void PageView::setHeight(double height) {
  size_.height = height;
  scroll_.setHeight(height);
}

void PageView::repaint() {
  strips_.clear();
  stripLayer_.clear();
  paintStripsInView();
}

void PageView::paintStripsInView() {
  if (page_ == nullptr) return;
  const double pixelsPerUnit = scroll_.stage().metrics().pixelsPerUnit;
  const double stripHeight = kStripRows / pixelsPerUnit;
  const int first = static_cast<int>(scroll_.offset() / stripHeight);
  // The spare unit covers the gap that `alignWithPixels` opens at the bottom by moving the strips
  // up. At 2 pixels per unit a strip is 64 units high, so an offset of 100 and a height of 300
  // need strips 1 to 6. Those from -5 to 12 are kept.
  const int last = static_cast<int>((scroll_.offset() + size_.height + 1) / stripHeight);

  std::erase_if(strips_, [&](const auto& strip) {
    const bool far = strip.first < first - kSpareStrips || strip.first > last + kSpareStrips;
    if (far) strip.second.remove();
    return far;
  });
  for (int index = first; index <= last; ++index) {
    if (strips_.contains(index)) continue;
    Bitmap bitmap = page_->paint(index * kStripRows, kStripRows, pixelsPerUnit);
    // The width comes from the bitmap's whole pixels, not from the view, so the image is not
    // stretched.
    const Size size{bitmap.width / pixelsPerUnit, stripHeight};
    strips_[index] = stripLayer_.image(std::move(bitmap), size).setAnchor(0, 0).setY(index * stripHeight);
  }
  alignWithPixels();
}

/// Text that falls between the window's pixels would blur.
void PageView::alignWithPixels() const {
  const Metrics& metrics = scroll_.stage().metrics();
  const Point corner = metrics.toPixels(scroll_.content().toScreen());
  // A corner at pixel (10.4, 20.75) moves the layer by (-0.4, -0.75) pixels, which the last factor
  // turns into units.
  stripLayer_.at((Point{std::floor(corner.x), std::floor(corner.y)} - corner) * (1 / metrics.pixelsPerUnit));
}

}  // namespace velmora::platform
