/*
 * Builds the group for a modal view: its shade takes the stage's full size at creation and again
 * at each resize, through a subscription that the shade keeps.
 */
#include "platform/native/look.h"

#include "platform/display/stage.h"

namespace velmora::platform::look {

Group modalGroup(Stage& stage, double shadeOpacity) {
  Group group = stage.nativeLayer().group().at(kCanvasCentre);
  const Shape shade =
      group.rect(stage.metrics().full.size(), {.fill = kDarkTeal.withAlpha(shadeOpacity)}).blockInput();
  shade.keep(stage.resized.on([shade, &stage] { shade.setSize(stage.metrics().full.size()); }));
  return group;
}

}  // namespace velmora::platform::look
