/// Turns the mouse, the touch screen and the keyboard into a stage's input.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/display/stage.h"

namespace velmora::platform {

class DeviceInput {
 public:
  DeviceInput(Stage& stage, SDL_Window& window);

  void handle(const SDL_Event& event);
  /// Runs the input method, beside the caret, for just as long as the keyboard's owner takes text.
  void followKeyboardOwner();

 private:
  void mouse(Touch::Phase phase, int x, int y);
  void finger(Touch::Phase phase, const SDL_TouchFingerEvent& event);
  void keyDown(const SDL_KeyboardEvent& event);
  void compose(const char* unfinished);
  /// Window coordinates are coarser than pixels on a dense desktop.
  double pixelsPerPoint() const;

  Stage& stage_;
  SDL_Window& window_;
  Point pointer_;
  /// The fingers that are down; a finger's touch id is its place here, from 1.
  std::vector<std::optional<SDL_FingerID>> fingers_;
  bool composing_ = false;
  Rect caretArea_;
  Subscription copying_;
};

}  // namespace velmora::platform
