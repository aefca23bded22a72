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

}  // namespace

PicturePopup::PicturePopup(platform::Stage& stage, const PicturePopupOptions& options)
    : Group(stage.dialogLayer().group()) {
  ui::newShield(*this, options.shade.withAlpha(kDimming));

  const platform::Image picture = image(std::filesystem::absolute(options.picture).string()).named("picture");
  const Rect screen = stage.metrics().safe;
  const double fit = std::min(screen.width / std::max(picture.width(), 1.0),
                              screen.height / std::max(picture.height(), 1.0));
  picture.setScale(options.share * fit).at(ui::kCentre + Point{0, options.belowCentre});
  pictureArea_ = picture.bounds();

  const Size framed{pictureArea_.width + kRim, pictureArea_.height + kRim};
  rect(framed, {.fill = options.shade.withAlpha(kShadowOpacity)}).at(picture.position() + Point{kRim, kRim});
  rect(framed, {.fill = platform::kWhite}).at(picture.position());
  picture.toFront();
}

void PicturePopup::putInCorner(const platform::Node& child) const {
  const Rect bounds = child.bounds();
  child.moveBy(pictureArea_.left + kCornerInset - bounds.left, pictureArea_.top + kCornerInset - bounds.top);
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
