/// The working parts of a stage, shared by its nodes and its window.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "platform/display/animator.h"
#include "platform/display/graveyard.h"
#include "platform/display/picture_library.h"
#include "platform/display/stage.h"
#include "platform/display/typesetter.h"

namespace velmora::platform {

struct Backstage {
  Backstage(Stage& stage, EventLoop& eventLoop, Path resourceFolder)
      : loop(eventLoop),
        pictures(std::move(resourceFolder)),
        animator(eventLoop),
        input(stage),
        graveyard(eventLoop) {}

  EventLoop& loop;
  Metrics metrics;
  PictureLibrary pictures;
  Typesetter typesetter;
  Animator animator;
  Input input;
  Graveyard graveyard;

  Group root;
  Group sceneLayer;
  Group dialogLayer;
  Group nativeLayer;

  /// Asks for the next frame, or, with a pace, for one at most that much after the last.
  void wantFrame(Millis pace) {
    if (pace <= Millis{0}) {
      needsDrawing = true;
    } else {
      pacedDrawing = std::min(pacedDrawing.value_or(pace), pace);
    }
  }

  /// Set while a window steps the stage, and so tells of each frame that it has drawn.
  bool windowDraws = false;
  Signal<> drawn;

  bool needsDrawing = true;
  /// The shortest pace asked for since the last frame.
  std::optional<Millis> pacedDrawing;
  bool suspended = false;
  bool exitRequested = false;
  Rect caretArea;
  /// Draws a group within an area of the screen. Set while there is a window.
  std::function<std::optional<Bitmap>(Element& group, Rect area)> capture;
};

}  // namespace velmora::platform
