/// One line of text that the player edits with the keyboard.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/display/nodes.h"

namespace velmora::platform {

struct TextFieldOptions {
  using Listener = std::function<void(const std::string& text)>;

  Size size{320, 50};
  std::string text;
  /// Shown faintly while the field is empty, until typing starts.
  std::string placeholder;
  /// A size too large for the field's height is made smaller. The width is not used.
  TextStyle style;
  Color background = kTransparent;
  /// Shows dots, and cannot be copied from.
  bool isSecure = false;
  /// In characters.
  std::size_t maxLength = 256;
  /// The return key. The field keeps the keyboard.
  Listener onSubmitted;
  /// The field has lost the keyboard: to Escape, Tab, another field, an alert or
  /// `Stage::releaseKeyboard`. Not called when the field is removed.
  Listener onEnded;
};

/// It is centred on its position, and takes the keyboard when it is touched.
class TextField : public Handle<TextField> {
 public:
  using Handle::Handle;
  static TextField create(const Group& parent, TextFieldOptions options);

  /// Without what the input method has not finished.
  std::string text() const;
  void setText(const std::string& text) const;
  void focus() const;
};

}  // namespace velmora::platform
