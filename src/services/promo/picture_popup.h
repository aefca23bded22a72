/// A framed picture above every scene and beneath the dialogs: the body of the promotion popup and of the
/// interstitial.
#pragma once

#include "base/files.h"
#include "platform/display/stage.h"

namespace velmora::services {

struct PicturePopupOptions {
  Path picture;
  double share = 1;  ///< Of the screen's width or height, whichever the picture fills first.
  double belowCentre = 0;
  Color shade;  ///< Of the dimming and the shadow.
};

/// Its children are placed in screen coordinates. Nothing behind it can be touched. Each opens above the
/// popups before it and beneath the dialogs.
class PicturePopup : public platform::Group {
 public:
  PicturePopup(platform::Stage& stage, const PicturePopupOptions& options);

  /// Keeps a child in the picture's top left corner.
  void putInCorner(const platform::Node& child) const;
  /// A button's action: the popup turns deaf and fades away, and `next` runs at once.
  Callback closeThen(Callback next = {}) const;

 private:
  platform::Image picture_;
};

}  // namespace velmora::services
