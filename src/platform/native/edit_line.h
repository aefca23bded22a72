/// The text of a field with its caret and selection, apart from how they are shown.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora::platform {

/// Positions are byte indices into UTF-8 text.
class EditLine {
 public:
  explicit EditLine(std::size_t maxLength) : maxLength_(maxLength) {}

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t selectionStart() const { return std::min(caret_, anchor_); }
  std::size_t selectionEnd() const { return std::max(caret_, anchor_); }
  bool hasSelection() const { return caret_ != anchor_; }
  std::string selection() const { return text_.substr(selectionStart(), selectionEnd() - selectionStart()); }

  void moveCaret(std::size_t position, bool selecting);
  void selectAll();
  /// Replaces the selection with as much as there is room for. Line breaks become spaces.
  void insert(std::string_view typed);

  std::size_t previousWord() const;
  std::size_t nextWord() const;

 private:
  std::size_t maxLength_;
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t anchor_ = 0;
};

/// How many bytes the first `count` characters of the text take.
std::size_t bytesOfCharacters(std::string_view text, std::size_t count);

}  // namespace velmora::platform
