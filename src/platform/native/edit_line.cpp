/*
 * Edits one line of UTF-8 text. The caret and the anchor are byte offsets that bound the
 * selection, and the anchor follows the caret unless a move is selecting. The length limit counts
 * characters, so it is converted to bytes before a cut.
 */
#include "platform/native/edit_line.h"

#include <glib.h>

#include "base/text.h"
#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

/// A clipboard can hold anything: broken bytes, control characters, several lines.
std::string asOneLine(std::string_view typed) {
  if (typed.empty()) return {};
  const Owned<char, g_free> valid(g_utf8_make_valid(typed.data(), static_cast<gssize>(typed.size())));
  std::string line = valid.get();
  // Trailing line ends go first, or a copied "abc\n" would gain a space. Inside the text, "a\r\nb"
  // becomes "a b".
  line.erase(line.find_last_not_of("\r\n") + 1);
  std::ranges::replace_if(
      line, [](char c) { return c == '\n' || c == '\t'; }, ' ');
  std::erase_if(line, [](char c) { return g_ascii_iscntrl(c); });
  return line;
}

}  // namespace

// Cuts only where a character begins: for "éa" and a count of 1 it returns 2, past both bytes of
// the "é".
std::size_t bytesOfCharacters(std::string_view text, std::size_t count) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    const bool continuation = (static_cast<unsigned char>(text[index]) & 0xC0U) == 0x80U;
    if (!continuation && count-- == 0) return index;
  }
  return text.size();
}

void EditLine::moveCaret(std::size_t position, bool selecting) {
  caret_ = std::min(position, text_.size());
  if (!selecting) anchor_ = caret_;
}

void EditLine::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditLine::insert(std::string_view typed) {
  const std::size_t start = selectionStart();
  text_.erase(start, selectionEnd() - start);
  std::string line = asOneLine(typed);
  // The selection is already erased, so replacing 3 characters of a full line leaves room for 3.
  line.resize(bytesOfCharacters(line, maxLength_ - utf8Length(text_)));
  text_.insert(start, line);
  moveCaret(start + line.size(), false);
}

std::size_t EditLine::previousWord() const {
  const std::string_view before = std::string_view(text_).substr(0, caret_);
  const std::size_t wordEnd = before.find_last_not_of(' ');
  // One past "not found" is the beginning.
  return wordEnd == std::string_view::npos ? 0 : before.rfind(' ', wordEnd) + 1;
}

std::size_t EditLine::nextWord() const {
  // Stops at a word's end, or at the text's end when only spaces follow.
  return std::min(text_.find(' ', text_.find_first_not_of(' ', caret_)), text_.size());
}

}  // namespace velmora::platform
