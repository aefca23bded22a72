/// The modal dialog with a title, a text and an OK button.
#pragma once

#include <optional>
#include <string>

#include "ui/kit.h"

namespace velmora::ui {

struct MessageBoxOptions {
  /// Both already translated.
  std::string title;
  std::string text;
  /// Below the text: paths and the like, in the plain face, which may also break after each "/".
  std::string machineText;
  /// Of the text. The box is as high as it needs to be.
  double width = 0.7 * platform::kCanvas.width;
  Point position = platform::kCanvasCentre;
  /// Without buttons, whoever opened the box removes it.
  bool showButton = true;
  std::string okText = "OKButtonText";          ///< A string key, and the button's id.
  std::string cancelText = "CancelButtonText";  ///< The cancel icon's id.
  /// OK takes a long press.
  bool hasTimer = false;
  /// The box closes unanswered when this node is removed. Without one it outlasts every scene.
  Node owner;
  Callback onok;
  /// With one, the box has a cancel icon.
  Callback oncancel;
};

/// Its node is named "messageBox". Closing it clears `popupShowing`.
Group messageBox(const Kit& kit, const MessageBoxOptions& options);

/// The parchment that dialogs and notices are written on, at any size, behind the parent's other children.
Image newPopupFrame(const Kit& kit, const Group& parent, Rect area, double borderScale = 1);

}  // namespace velmora::ui
