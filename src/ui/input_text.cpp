/*
 * Shows a label in a frame and swaps it for a native text field while the player types.
 * InputParts, attached to the view, holds the state: `field` exists only while typing, and
 * `entered` is the last accepted text. Tap, open(), return key, lost keyboard and ForceSubmit all
 * go through its open() and close(). InputText is a thin handle that looks the parts up and does
 * nothing, or returns nothing, when there are none.
 */
#include "ui/input_text.h"

#include "base/text.h"
#include "platform/native/text_field.h"
#include "ui/label.h"
#include "ui/press.h"

namespace velmora::ui {
namespace {

constexpr double kMargin = 12;
constexpr double kPlaceholderAlpha = 0.65;

std::string dotsFor(const std::string& text) {
  std::string dots;
  // One dot for each character, not each byte: "é" takes two bytes but gives one dot.
  for (std::size_t i = utf8Length(text); i > 0; --i) dots += "•";
  return dots;
}

struct InputParts {
  InputParts(const Group& group, InputTextOptions itsOptions) : view(group), options(std::move(itsOptions)) {
    const Shape frame = view.rect(
        size(),
        {.fill = options.background, .stroke = theme::ColorDarkGrey, .strokeWidth = 2, .cornerRadius = 4});
    frame.setPart(platform::Part::Frame);
    listenForPress(frame, {.onRelease = [this] { open(); }});
    const double anchor = anchorOf(options.align);
    const Rect inside = Rect::centredOn({}, {options.width - 2 * kMargin, options.height});
    label = view.group().setClip(Rect::centredOn({}, size())).text("");
    // The anchor picks both the point of the text and the point of the inside where they meet. At
    // a width of 320 the inside runs from -148 to 148, so left-aligned text starts at -148 and
    // right-aligned text ends at 148.
    label.setAnchor(anchor, 0.5).setX(inside.left + anchor * inside.width);
    // With a placeholder the initial text stays out of sight until the field opens, and GetText()
    // returns nothing.
    if (options.placeholder.empty() && !options.text.empty()) entered = options.text;
    showLabel();
  }

  Size size() const { return {options.width, options.height}; }

  platform::TextStyle style() const {
    return {.font = options.font, .size = options.fontSize, .color = options.color, .align = options.align};
  }

  void showLabel() const {
    const std::string text = entered.value_or("");
    // The whole style is set each time, because the fitting below may have shrunk the label for an
    // earlier, longer text.
    label.setStyle(style()).setAlpha(text.empty() ? kPlaceholderAlpha : 1).setVisible(!field);
    label.setText(text.empty() ? options.placeholder : options.isSecure ? dotsFor(text) : text);
    shrinkToFit(label, {options.width - 2 * kMargin, 0});
  }

  void open() {
    if (field) return;
    const auto onEnded = [this](const std::string&) { close(); };
    // Closes first, so onTextSubmitted has run before onReturnKey does.
    const auto onSubmitted = [this, onReturnKey = options.onReturnKey](const std::string&) {
      close();
      if (onReturnKey) onReturnKey();
    };
    field = platform::TextField::create(view, {.size = size(),
                                               .text = entered.value_or(options.text),
                                               .placeholder = options.placeholder,
                                               .style = style(),
                                               .isSecure = options.isSecure,
                                               .onSubmitted = onSubmitted,
                                               .onEnded = onEnded});
    field.focus();
    showLabel();
  }

  void close() {
    // Submitting and ending both lead here; whichever comes second finds no field, so the text is
    // reported once.
    if (!field) return;
    // Has to be read before the field is removed.
    const std::string text = field.text();
    field.remove();
    // With deleteTextOnSubmit the callback still gets the text, but `entered` keeps its earlier
    // value.
    if (!options.deleteTextOnSubmit) entered = text;
    showLabel();
    if (options.onTextSubmitted) options.onTextSubmitted(text);
  }

  Group view;
  InputTextOptions options;
  Text label;
  platform::TextField field;
  std::optional<std::string> entered;
};

}  // namespace

std::optional<std::string> InputText::GetText() const {
  const auto* parts = attached<InputParts>();
  return parts != nullptr ? parts->entered : std::nullopt;
}

void InputText::SetText(std::string text) const {
  if (auto* parts = attached<InputParts>()) {
    parts->field.setText(text);
    parts->entered = std::move(text);
    parts->showLabel();
  }
}

std::optional<std::string> InputText::draft() const {
  const auto* parts = attached<InputParts>();
  if (parts == nullptr || !parts->field) return std::nullopt;
  return parts->field.text();
}

void InputText::open(const std::optional<std::string>& draft) const {
  if (auto* parts = attached<InputParts>()) {
    parts->open();
    // Replaces the text even when the field was open already and open() did nothing.
    if (draft) parts->field.setText(*draft);
  }
}

void InputText::ForceSubmit() const {
  // Runs onTextSubmitted if the field is open, but not onReturnKey.
  if (auto* parts = attached<InputParts>()) parts->close();
}

InputText newInputText(const Group& parent, InputTextOptions options) {
  const Group view = parent.group();
  view.attach<InputParts>(view, std::move(options));
  return InputText(view.element());
}

}  // namespace velmora::ui
