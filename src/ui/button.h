/// Every button of the app: a stack of catalogue pictures with an icon, a label or both.
#pragma once

#include <optional>
#include <string>

#include "ui/press.h"

namespace velmora::ui {

/// Pictures are catalogue ids; an empty one is left out.
struct ButtonOptions {
  std::string image;    ///< The normal look, which gives the button its size.
  std::string over;     ///< The pressed look.
  std::string overlay;  ///< The icon.
  std::string text;     ///< Already translated. It is made smaller when it would not fit.
  const char* font = theme::headerFontName;
  Color textColor = theme::headerColor;
  double size = theme::buttonFontSize;  ///< At scale 1.
  double scale = 1;
  /// At scale 1. Wider than its picture, the button stretches the picture's plain middle and keeps its
  /// ornamented ends as drawn; the icon keeps its place from the left end.
  double width = 0;
  std::optional<double> overlayScale;  ///< `scale`, unless given.
  double overlayOffset = 0;
  bool textOnBottom = false;
  bool timer = false;  ///< It takes a long press.
  std::string id;      ///< Its node's name.
  Callback onPress;
  Callback onRelease;
  /// Takes the place of both, except for a long press.
  std::function<void(const PressEvent&)> onEvent;
};

/// Centred on its position.
class Button : public platform::Handle<Button> {
 public:
  using Handle::Handle;

  std::string id() const { return name(); }
  Image icon() const;
  Button Show(bool on) const { return setVisible(on); }
  /// A disabled button is dimmed and deaf.
  Button Enable(bool on) const;
  Button setText(std::string text) const;
};

Button newButton(const Kit& kit, const Group& parent, ButtonOptions options);

// These take a string key or a picture's id, which also becomes the button's id.

Button newDefaultButton(const Kit& kit, const Group& parent, const std::string& key, Callback onRelease,
                        double scale = 1);
/// On the default pictures, unless the options name others.
Button newTextButton(const Kit& kit, const Group& parent, const std::string& key, Callback onRelease,
                     ButtonOptions options);
/// A text button on the large pictures.
Button newLargeButton(const Kit& kit, const Group& parent, const std::string& key, Callback onRelease,
                      ButtonOptions options = {});
/// On the large pictures, unless the options name others.
Button newTextImageButton(const Kit& kit, const Group& parent, const std::string& key,
                          const std::string& icon, Callback onRelease, ButtonOptions options);
Button newImageButton(const Kit& kit, const Group& parent, const std::string& image, Callback onRelease,
                      double scale = 1);
Button newRoundImageButton(const Kit& kit, const Group& parent, const std::string& icon, Callback onRelease,
                           double scale = 1, std::optional<double> iconScale = {});
Button newRectImageButton(const Kit& kit, const Group& parent, const std::string& icon, Callback onRelease,
                          ButtonOptions options = {});
/// An icon on the default pictures, unless the options name others.
Button newCustomImageButton(const Kit& kit, const Group& parent, const std::string& icon, Callback onRelease,
                            ButtonOptions options = {});

}  // namespace velmora::ui
