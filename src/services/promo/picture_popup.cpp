#include "services/promo/picture_popup.h"

#include <algorithm>

#include "ui/layout.h"

namespace velmora::services {
namespace {

constexpr double kDimming = 0.3;
constexpr double kShadowOpacity = 0.5;
constexpr double kRim = 8;
constexpr double kCornerInset = 4;
constexpr Millis kFadeTime = 300ms;
constexpr const char* kClosingShield = "closing";

/// Marks a picture popup among the dialogs.
struct Stacked {};

}  // namespace

PicturePopup::PicturePopup(platform::Stage& stage, const PicturePopupOptions& options)
    : Group(stage.dialogLayer().group()) {
  // Above the popups before it, and beneath the dialogs, such as the one that tells of damaged data at the
  // start, which it would hide.
  attach<Stacked>();
  for (const platform::Node& above : parent().children()) {
    if (above.attached<Stacked>() == nullptr) above.toFront();
  }
  ui::newShield(*this, options.shade.withAlpha(kDimming));

  const Point centre = ui::kCentre + Point{0, options.belowCentre};
  const ui::Shape shadow =
      rect({}, {.fill = options.shade.withAlpha(kShadowOpacity)}).at(centre + Point{kRim, kRim});
  const ui::Shape frame = rect({}, {.fill = platform::kWhite}).at(centre);
  picture_ = image(std::filesystem::absolute(options.picture).string()).named("picture").at(centre);

  const auto fit = [shadow, frame, picture = picture_,
                    share = options.share](const platform::Metrics& metrics) {
    const Size size = picture.size();
    picture.setScale(share * std::min(metrics.safe.width / std::max(size.width, 1.0),
                                      metrics.safe.height / std::max(size.height, 1.0)));
    const Size framed{picture.width() + kRim, picture.height() + kRim};
    shadow.setSize(framed);
    frame.setSize(framed);
  };
  ui::onEveryResize(picture_, fit);
}

void PicturePopup::putInCorner(const platform::Node& child) const {
  ui::onEveryResize(child, [child, picture = picture_](const platform::Metrics&) {
    const Rect area = picture.bounds();
    const Rect bounds = child.bounds();
    child.moveBy(area.left + kCornerInset - bounds.left, area.top + kCornerInset - bounds.top);
  });
}

Callback PicturePopup::closeThen(Callback next) const {
  return [popup = Group(*this), next = std::move(next)] {
    // A second finger may have been down on the other button.
    if (popup.find(kClosingShield)) return;
    ui::newShield(popup, platform::kTransparent).named(kClosingShield);
    popup.animate({.alpha = 0, .time = kFadeTime, .thenRemove = true});
    if (next) next();
  };
}

}  // namespace velmora::services
