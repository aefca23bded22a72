/// The desktop window that shows a stage and feeds it input.
#pragma once

#include <memory>
#include <string>

#include "platform/display/stage.h"

namespace velmora::platform {

struct WindowOptions {
  std::string title = "Velmora";
  /// A picture path, or empty.
  std::string icon;
  /// Draws with no display, for screenshots and benchmarks.
  bool offscreen = false;
};

/// It opens at the size of the stage's metrics, and must be destroyed before the stage.
class Window {
 public:
  /// Throws std::runtime_error when no window can be opened.
  explicit Window(Stage& stage, const WindowOptions& options = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Runs the stage's loop in real time, sleeping whenever it can, until an exit is requested: by the
  /// app, by closing the window or by SIGTERM. Minimising suspends the stage.
  void run();
  /// As `run` does, for this long at most. False once an exit has been requested.
  bool runFor(Millis span);

  /// Handles the waiting events and timers, then draws if anything changed. True when it drew.
  bool step();
  /// Draws a frame, changed or not.
  void draw();
  /// Waits until the last frame has really been drawn, for benchmarks.
  void finishFrame();
  /// Does our own share of a frame, the walk that turns the tree into triangles, and draws nothing.
  void prepareFrame();
  /// The bytes that the renderer holds of textures and render targets, besides its shared page.
  std::size_t textureBytes() const;
  /// Such as "opengl".
  std::string rendererName() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmora::platform
