/*
 * Draws an editable line and turns touches, keys, typed text and input-method compositions into
 * changes of one EditLine. After a change, refresh() derives the label, selection, underline,
 * caret and scroll position anew from that line and the unfinished composition. Positions come in
 * two scales, bytes of the real text and bytes of the label, which toShown() and fromShown()
 * convert. The TextField handle's methods look up the attached Field, and without one they do
 * nothing or return an empty text.
 */
#include "platform/native/text_field.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "platform/controls/fitted_text.h"
#include "platform/display/stage.h"
#include "platform/native/edit_line.h"

namespace velmora::platform {
namespace {

constexpr double kMargin = 12;
constexpr Millis kBlinkTime = 530ms;
constexpr double kPlaceholderAlpha = 0.65;
// Three bytes in UTF-8, which is why label positions of a secure field are divided by its size.
constexpr std::string_view kDot = "•";

class Field {
 public:
  Field(const Group& view, TextFieldOptions options)
      : options_(std::move(options)), line_(options_.maxLength), view_(view) {
    const Size size = options_.size;
    const Color ink = options_.style.color;
    options_.style.width = 0;
    view.setClip(Rect::centredOn({}, size));
    view.rect(size, {.fill = options_.background});
    strip_ = view.group();
    const double markHeight = size.height * 0.7;
    selection_ = strip_.rect({1, markHeight}, {.fill = ink.withAlpha(0.25)}).setAnchor(0, 0.5);
    label_ = strip_.text("I", options_.style).setAnchor(0, 0.5);
    // Fitted while it holds one sample letter, so the height of the field decides the size and a
    // long text slides instead of shrinking.
    shrinkToFit(label_, size);
    underline_ = strip_.rect({1, 2}, {.fill = ink}).setAnchor(0, 0.5).setY(markHeight / 2);
    caret_ = strip_.rect({2, markHeight}, {.fill = ink}).named("caret");

    view.onRemoved([this] { blink_.cancel(); });
    view.onTap([] {}).onTouch([this](const Touch& touch) {
      follow(touch);
      return true;
    });
    // Takes the same path as typing, so the first text obeys the length limit and loses its line
    // breaks too.
    setText(options_.text);
  }

  const std::string& text() const { return line_.text(); }

  void setText(const std::string& text) {
    line_.selectAll();
    type(text);
  }

  void focus() {
    if (view_.hasKeyboard()) return;
    view_.takeKeyboard({.onKey = [this](const KeyPress& press) { return obey(press); },
                        .onText = [this](const std::string& typed) { type(typed); },
                        .onComposition = [this](const std::string& unfinished) { compose(unfinished); },
                        .onLost = [this] { endEditing(); }});
    refresh();
  }

 private:
  void type(const std::string& typed) {
    composition_.clear();
    line_.insert(typed);
    refresh();
  }

  void compose(const std::string& unfinished) {
    // Text being composed replaces the selection, but an empty composition must leave it alone.
    if (!unfinished.empty()) line_.insert("");
    composition_ = unfinished;
    refresh();
  }

  // Drops the unfinished composition and collapses the selection to the caret before it reports,
  // so the listener meets a settled field.
  void endEditing() {
    composition_.clear();
    line_.moveCaret(line_.caret(), false);
    refresh();
    report(options_.onEnded);
  }

  void report(const TextFieldOptions::Listener& listener) const {
    if (listener) listener(std::string(text()));  // A copy: the listener may set the text.
  }

  void follow(const Touch& touch) {
    if (touch.began()) focus();
    if (touch.finished() || !composition_.empty()) return;
    const Point point{strip_.toLocal(touch.position).x, label_.height() / 2};
    line_.moveCaret(fromShown(label_.indexAt(point)), touch.moved());
    refresh();
  }

  bool obey(const KeyPress& press) {
    // While the input method composes, the keys are its own.
    if (!composition_.empty()) return true;
    switch (press.key) {
      case Key::Enter: report(options_.onSubmitted); return true;
      case Key::Back:
      case Key::Tab: view_.stage().releaseKeyboard(); return true;
      case Key::Left: line_.moveCaret(leftOfCaret(press), press.shift); break;
      case Key::Right: line_.moveCaret(rightOfCaret(press), press.shift); break;
      case Key::Up:
      case Key::Home: line_.moveCaret(0, press.shift); break;
      case Key::Down:
      case Key::End: line_.moveCaret(text().size(), press.shift); break;
      case Key::Backspace: eraseTo(leftOfCaret(press)); break;
      case Key::Delete: eraseTo(rightOfCaret(press)); break;
      case Key::SelectAll: line_.selectAll(); break;
      case Key::Copy: copy(); break;
      case Key::Cut:
        // Cuts only what was copied, so a secure field keeps its text.
        if (copy()) line_.insert("");
        break;
    }
    refresh();
    return true;
  }

  // With the selection 2 to 5 and no modifier, Left goes to 2 and Right to 5 instead of stepping
  // one character.
  std::size_t leftOfCaret(const KeyPress& press) const {
    if (press.control) return line_.previousWord();
    if (line_.hasSelection() && !press.shift) return line_.selectionStart();
    return fromShown(label_.previousIndex(toShown(line_.caret())));
  }

  std::size_t rightOfCaret(const KeyPress& press) const {
    if (press.control) return line_.nextWord();
    if (line_.hasSelection() && !press.shift) return line_.selectionEnd();
    return fromShown(label_.nextIndex(toShown(line_.caret())));
  }

  // A selection is erased as it is and the position ignored; otherwise the stretch from the caret
  // to the position is selected first.
  void eraseTo(std::size_t position) {
    if (!line_.hasSelection()) line_.moveCaret(position, true);
    line_.insert("");
  }

  bool copy() const {
    if (options_.isSecure || !line_.hasSelection()) return false;
    view_.stage().copied.emit(line_.selection());
    return true;
  }

  // A secure field shows a dot for each character, so positions in the label differ from the text's.

  std::string shown(std::string_view plain) const {
    if (!options_.isSecure) return std::string(plain);
    std::string dots;
    for (std::size_t count = utf8Length(plain); count > 0; --count) dots += kDot;
    return dots;
  }
  // In a secure field holding "éa", position 3 is after two characters, so it is 6 in the label.
  // Back again, fromShown(6) counts 6 / 3 = 2 characters and returns 3.
  std::size_t toShown(std::size_t position) const { return shown(text().substr(0, position)).size(); }
  std::size_t fromShown(std::size_t position) const {
    return options_.isSecure ? bytesOfCharacters(text(), position / kDot.size()) : position;
  }

  void refresh() {
    if (!view_) return;
    const std::size_t caret = toShown(line_.caret());
    // With "ab|cd" and the composition "xy" the label reads "abxycd", the underline spans 2 to 4
    // and the caret stands at 4.
    const std::size_t composed = caret + shown(composition_).size();
    const bool empty = text().empty() && composition_.empty();
    label_
        .setText(empty ? options_.placeholder
                       : shown(std::string(text()).insert(line_.caret(), composition_)))
        .setAlpha(empty && !options_.placeholder.empty() ? kPlaceholderAlpha : 1);
    span(selection_, toShown(line_.selectionStart()), toShown(line_.selectionEnd()));
    span(underline_, caret, composed);
    caret_.setX(label_.caretAt(composed).left);
    // After the label and the caret are set, because stripLeft() reads the width of one and the
    // position of the other.
    strip_.setX(stripLeft());
    restartBlinking();
  }

  void span(const Shape& mark, std::size_t from, std::size_t to) const {
    const auto [left, right] = std::minmax({label_.caretAt(from).left, label_.caretAt(to).left});
    mark.setVisible(from != to).setX(left).setSize({right - left, mark.size().height});
  }

  /// A text that fits is aligned. A longer one moves no more than it takes to keep the caret in view.
  double stripLeft() const {
    const double edge = options_.size.width / 2 - kMargin;
    // With a width of 320 the edge is 148. A text 100 wide leaves 196 spare and starts at -148,
    // -50 or 48 for left, centre or right.
    const double spare = 2 * edge - label_.width();
    if (spare < 0) {
      // A text 400 wide may slide between -252 and -148, which leaves no gap at either end. With
      // the strip at -148 and the caret at 350, the next line moves it to -202, so the caret lands
      // on the edge at 148.
      const double left = std::clamp(strip_.x(), spare - edge, -edge);
      return std::min(std::max(left, -edge - caret_.x()), edge - caret_.x());
    }
    if (options_.style.align == Align::Left) return -edge;
    return (options_.style.align == Align::Center ? spare / 2 : spare) - edge;
  }

  void restartBlinking() {
    // Starting over keeps the caret lit for a full interval after each change.
    blink_.cancel();
    if (!caret_.setVisible(view_.hasKeyboard()).visible()) return;
    view_.stage().setCaretArea(caret_.screenBounds());
    blink_ = view_.stage().loop().every(kBlinkTime, [caret = caret_] { caret.setVisible(!caret.visible()); });
  }

  TextFieldOptions options_;
  EditLine line_;
  std::string composition_;
  Group view_;
  /// Holds the label and its marks, and slides when the text is wider than the field.
  Group strip_;
  Shape selection_;
  Text label_;
  Shape underline_;
  Shape caret_;
  Timer blink_;
};

}  // namespace

TextField TextField::create(const Group& parent, TextFieldOptions options) {
  const Group view = parent.group();
  view.attach<Field>(view, std::move(options));
  return TextField(view.element());
}

std::string TextField::text() const {
  const auto* field = attached<Field>();
  return field ? field->text() : "";
}

void TextField::setText(const std::string& text) const {
  if (auto* field = attached<Field>()) field->setText(text);
}

void TextField::focus() const {
  if (auto* field = attached<Field>()) field->focus();
}

}  // namespace velmora::platform
