/// A box that is ticked or not, with its label beside it.
#pragma once

#include <functional>
#include <string>

#include "ui/press.h"

namespace velmora::ui {

struct CheckBoxOptions {
  std::string text;  ///< Already translated.
  bool state = false;
  double size = theme::buttonFontSize;  ///< At scale 1.
  double scale = 1;
  /// The label is made smaller until it is no wider than this; 0 is no limit.
  double labelWidth = 0;
  std::string id;
  /// Gets the new state.
  std::function<void(bool on)> onRelease;
  /// Takes its place.
  std::function<void(const PressEvent&)> onEvent;
};

/// Its position is the centre of the box.
class CheckBoxButton : public platform::Handle<CheckBoxButton> {
 public:
  using Handle::Handle;

  bool State() const;
  /// Calls nobody back.
  CheckBoxButton SetState(bool on) const;
  CheckBoxButton Show(bool on) const { return setVisible(on); }
  CheckBoxButton Enable(bool on) const;
  CheckBoxButton setText(std::string text) const;
};

CheckBoxButton newCheckBoxButton(const Kit& kit, const Group& parent, CheckBoxOptions options);
/// Labelled with the key's text, and named by the key.
CheckBoxButton newDefaultCheckBoxButton(const Kit& kit, const Group& parent, const std::string& key,
                                        bool state, std::function<void(bool on)> onRelease,
                                        CheckBoxOptions options = {});

}  // namespace velmora::ui
