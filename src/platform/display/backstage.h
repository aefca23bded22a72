/// The working parts of a stage, shared by its nodes and its window.
#pragma once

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

  bool needsDrawing = true;
  bool suspended = false;
  bool exitRequested = false;
  Rect caretArea;
  /// Draws a group within an area of the screen. Set while there is a window.
  std::function<std::optional<Bitmap>(Element& group, Rect area)> capture;
};

}  // namespace velmora::platform
