/*
 * Saves the stage's picture, first opening an offscreen window if nothing can capture it; the
 * driver keeps that window.
 */
#include "driver/driver.h"
#include "platform/display/backstage.h"
#include "platform/window/window.h"

namespace velmora::driver {

bool Driver::screenshot(const Path& file) {
  if (!stage_.backstage().capture) {
    window_ = std::make_shared<platform::Window>(stage_, platform::WindowOptions{.offscreen = true});
  }
  return stage_.saveScreenshot(file);
}

}  // namespace velmora::driver
