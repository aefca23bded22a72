/// A framed line of text that opens for typing when it is tapped.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/kit.h"

namespace velmora::ui {

struct InputTextOptions {
  double width = 320;
  double height = theme::inputFieldHeight;
  /// Shown until something has been entered.
  std::string placeholder;
  /// What the player first finds in the open field. Without a placeholder it shows from the start.
  std::string text;
  const char* font = theme::headerFontName;
  double fontSize = theme::messageTextFontSize;
  Align align = Align::Center;
  Color color = theme::fgColor;
  Color background = theme::ColorWhiteDim;
  bool isSecure = false;
  bool deleteTextOnSubmit = false;
  /// Called whenever the field closes: by the return key, or by losing the keyboard.
  std::function<void(const std::string& text)> onTextSubmitted;
  /// Follows it when the return key closed the field.
  Callback onReturnKey;
};

/// Centred on its position.
class InputText : public platform::Handle<InputText> {
 public:
  using Handle::Handle;

  /// What was last submitted or set; nothing while only the placeholder shows.
  std::optional<std::string> GetText() const;
  void SetText(std::string text) const;
  /// What the open field holds; nothing while it is closed.
  std::optional<std::string> draft() const;
  /// As a tap does, but with the draft in the field when one is given.
  void open(const std::optional<std::string>& draft = {}) const;
  /// Closes an open field as the return key does.
  void ForceSubmit() const;
};

InputText newInputText(const Group& parent, InputTextOptions options);

}  // namespace velmora::ui
