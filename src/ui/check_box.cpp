/*
 * Builds a check box from a box picture, a tick over it and a label to its right. The tick's
 * visibility is the state itself: State reads it, SetState and toggle change it, and no second
 * flag has to be kept in step. The parts are attached to the node, where each method looks them
 * up.
 */
#include "ui/check_box.h"

#include <cmath>

#include "ui/label.h"

namespace velmora::ui {
namespace {

constexpr double kBoxScale = 0.5;
constexpr double kMarkScale = 0.75;
constexpr Point kMarkOffset{6, -6};
constexpr double kLabelGap = 12;
constexpr double kDisabledAlpha = 0.6;

struct CheckBoxParts {
  Kit kit;
  CheckBoxOptions options;
  Text label;
  Image mark;

  LabelOptions labelOptions() const {
    return {.size = std::round(options.size * options.scale),
            .width = options.labelWidth,
            .align = Align::Left,
            .font = theme::headerFontName};
  }

  // The tick changes before anyone is told, so a callback that asks State gets the new value.
  // onEvent needs that, as it receives only the id and the phase; when it is set, onRelease is not
  // called.
  void toggle() const {
    mark.setVisible(!mark.visible());
    if (options.onEvent) return options.onEvent({options.id, PressEvent::Phase::Release});
    if (options.onRelease) options.onRelease(mark.visible());
  }
};

}  // namespace

bool CheckBoxButton::State() const {
  const auto* parts = attached<CheckBoxParts>();
  return parts != nullptr && parts->mark.visible();
}

CheckBoxButton CheckBoxButton::SetState(bool on) const {
  if (const auto* parts = attached<CheckBoxParts>()) parts->mark.setVisible(on);
  return *this;
}

CheckBoxButton CheckBoxButton::Enable(bool on) const {
  const auto* parts = attached<CheckBoxParts>();
  // A handle without parts is treated as disabled whatever `on` says, because there would be
  // nothing to toggle.
  if (parts == nullptr || !on) return setAlpha(kDisabledAlpha).blockInput();
  // The callbacks hold a pointer to the attached parts and not a copy, so they use the options and
  // tick that the other methods see.
  listenForPress(*this, {.onPress = [parts] { parts->kit.music.playEventSound(Sound::buttonSelect); },
                         .onRelease = [parts] { parts->toggle(); }});
  return setAlpha(1);
}

CheckBoxButton CheckBoxButton::setText(std::string text) const {
  if (const auto* parts = attached<CheckBoxParts>()) {
    setLabel(parts->kit, parts->label, std::move(text), parts->labelOptions());
  }
  return *this;
}

CheckBoxButton newCheckBoxButton(const Kit& kit, const Group& parent, CheckBoxOptions options) {
  const Group view = parent.group().named(options.id);
  const auto parts = view.attach<CheckBoxParts>(CheckBoxParts{kit, std::move(options)});
  // The options now belong to the parts, so everything from here on reads them there.
  const double scale = parts->options.scale;
  const Image box = kit.assets.NewImage(view, "checkbox", 1, kBoxScale * scale);
  parts->label = newLabel(kit, view, parts->options.text, parts->labelOptions());
  // The gap does not grow with the scale: a box 40 wide, centred on 0, puts the label at 20 + 12 =
  // 32.
  parts->label.setX(box.bounds().right() + kLabelGap);
  parts->mark = kit.assets.NewImage(view, "vsign", 1, kMarkScale * scale).at(kMarkOffset);
  return CheckBoxButton(view.element()).SetState(parts->options.state).Enable(true);
}

CheckBoxButton newDefaultCheckBoxButton(const Kit& kit, const Group& parent, const std::string& key,
                                        bool state, std::function<void(bool on)> onRelease,
                                        CheckBoxOptions options) {
  // These four replace whatever the given options hold; the rest, such as the size and onEvent,
  // passes through.
  options.text = kit.i10l.getString(key);
  options.state = state;
  options.id = key;
  options.onRelease = std::move(onRelease);
  return newCheckBoxButton(kit, parent, std::move(options));
}

}  // namespace velmora::ui
