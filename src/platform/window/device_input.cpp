/*
 * Translates SDL events into calls on the stage's input. `handle` sorts each event by its type,
 * and the helpers convert window or touch coordinates to the stage's screen coordinates before
 * passing them on. `composing_` links text and keys: key presses are dropped while an input method
 * holds unfinished text. `followKeyboardOwner` works the other way, from the stage to SDL, and
 * acts only on a change, so it can be called again and again.
 */
#include "platform/window/device_input.h"

#include <algorithm>

#include "platform/display/backstage.h"
#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

using Phase = Touch::Phase;

// Paste has no entry because `keyDown` turns it into text before it asks for a key.
std::optional<Key> shortcutOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_a: return Key::SelectAll;
    case SDLK_c: return Key::Copy;
    case SDLK_x: return Key::Cut;
    default: return std::nullopt;
  }
}

std::optional<Key> keyOf(SDL_Keycode code, bool control) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return control ? shortcutOf(code) : std::nullopt;
  }
}

}  // namespace

DeviceInput::DeviceInput(Stage& stage, SDL_Window& window)
    : stage_(stage),
      window_(window),
      copying_(stage.copied.on([](const std::string& text) { SDL_SetClipboardText(text.c_str()); })) {}

void DeviceInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return mouse(event.button.state == SDL_PRESSED ? Phase::Began : Phase::Ended, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION: return mouse(Phase::Moved, event.motion.x, event.motion.y);
    // The wheel acts where the mouse was last reported; fingers leave `pointer_` alone.
    case SDL_MOUSEWHEEL: return stage_.input().wheel(pointer_, {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return finger(Phase::Began, event.tfinger);
    case SDL_FINGERMOTION: return finger(Phase::Moved, event.tfinger);
    case SDL_FINGERUP: return finger(Phase::Ended, event.tfinger);
    case SDL_KEYDOWN: return keyDown(event.key);
    // Ends the composition first, so that the stage drops the unfinished text before the final
    // text arrives.
    case SDL_TEXTINPUT: compose(""); return stage_.input().text(event.text.text);
    case SDL_TEXTEDITING: return compose(event.edit.text);
    // SDL leaves this text to the receiver to free. The temporary owner lives until `compose` has
    // returned.
    case SDL_TEXTEDITING_EXT: return compose(Owned<char, SDL_free>(event.editExt.text).get());
    default: return;
  }
}

void DeviceInput::mouse(Phase phase, int x, int y) {
  // The half aims at the middle of the window point: with two pixels to a point, x = 10 becomes
  // pixel position 21, between the edges 20 and 22.
  pointer_ = stage_.metrics().toScreen(Point{x + 0.5, y + 0.5} * pixelsPerPoint());
  stage_.input().touch(phase, pointer_);
}

void DeviceInput::finger(Phase phase, const SDL_TouchFingerEvent& event) {
  // A touch pad reports its fingers too, but they only steer the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // A finger keeps its slot until it lifts, so its id stays the same throughout. A new finger
  // takes the first free slot: if the first of two lifts, the next gets id 1 again while the other
  // remains 2.
  auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
  if (slot == fingers_.end()) slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
  if (slot == fingers_.end()) slot = fingers_.emplace(slot);
  *slot = phase == Phase::Ended ? std::nullopt : std::optional(event.fingerId);

  const Metrics& metrics = stage_.metrics();
  // SDL gives finger positions as shares of the window, from 0 to 1, so they scale by the size in
  // pixels.
  const Point position = metrics.toScreen({event.x * metrics.pixels.width, event.y * metrics.pixels.height});
  stage_.input().touch(phase, position, static_cast<int>(slot - fingers_.begin()) + 1);
}

void DeviceInput::keyDown(const SDL_KeyboardEvent& event) {
  if (composing_) return;
  const SDL_Keycode code = event.keysym.sym;
  const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
  const bool control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  if ((control && code == SDLK_v) || (shift && code == SDLK_INSERT)) {
    return stage_.input().text(Owned<char, SDL_free>(SDL_GetClipboardText()).get());
  }
  const auto key = keyOf(code, control);
  // A held back key would otherwise walk through every screen and out of the app.
  if (!key || (key == Key::Back && event.repeat != 0)) return;
  stage_.input().key({*key, shift, control});
}

void DeviceInput::compose(const char* unfinished) {
  // An empty text is passed on just once, when it ends a composition; further empty ones are
  // dropped.
  const bool wasComposing = std::exchange(composing_, *unfinished != '\0');
  if (wasComposing || composing_) stage_.input().composition(unfinished);
}

void DeviceInput::followKeyboardOwner() {
  const bool wanted = stage_.input().wantsText();
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    // A composition cut short by the switch must not leave `keyDown` ignoring keys.
    composing_ = false;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  if (!wanted || caretArea_ == stage_.backstage().caretArea) return;

  caretArea_ = stage_.backstage().caretArea;
  // SDL wants window points, so the caret goes from screen units to pixels and then to points.
  const Point corner = stage_.metrics().toPixels({caretArea_.left, caretArea_.top}) * (1 / pixelsPerPoint());
  const Size size = caretArea_.size() * (stage_.metrics().pixelsPerUnit / pixelsPerPoint());
  const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.width),
                      static_cast<int>(size.height)};
  SDL_SetTextInputRect(&area);
}

double DeviceInput::pixelsPerPoint() const {
  int width = 0;
  SDL_GetWindowSize(&window_, &width, nullptr);
  return stage_.metrics().pixels.width / std::max(1, width);
}

}  // namespace velmora::platform
