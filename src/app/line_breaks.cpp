/*
 * Controls line wrapping by putting invisible Unicode characters into UTF-8 text, and splits text
 * into the pieces that wrapping must keep whole. Most of it works on the characters that `decode`
 * yields, each with its code and its original bytes, so untouched text is copied through exactly.
 * The pieces honour the marks the other functions insert: a no-break space is not a plain space,
 * and a word joiner cancels the break between two letters.
 */
#include "app/line_breaks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora::app {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kWordJoiner = "\u2060";
constexpr char32_t kJoinerCode = 0x2060;
constexpr std::string_view kBreakOpportunity = "\u200B";

struct Character {
  char32_t code = 0;
  std::string_view bytes;
};

// The `bytes` are views into `text`, which must outlive the result.
std::vector<Character> decode(std::string_view text) {
  std::vector<Character> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte tells the length. A stray continuation byte counts as one character, and a
    // sequence cut off by the end of the text is shortened by `substr`, so the loop still moves on
    // and stops.
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view bytes = text.substr(at, length);
    // The mask keeps the lead byte's payload: "×" is C3 97, so 0xC3 & 0x1F is 3, and 3 << 6 | 0x17
    // gives 0xD7.
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (const char next : bytes.substr(1)) code = (code << 6) | (static_cast<unsigned char>(next) & 0x3F);
    characters.push_back({code, bytes});
    at += bytes.size();
  }
  return characters;
}

bool isDigit(char32_t code) {
  return code >= '0' && code <= '9';
}

/// After these a line may break, whatever follows.
bool isPunctuation(char32_t code) {
  constexpr std::array<char32_t, 18> kMarks{U'–', U'—',  U'…',  U'«',  U'»',  U'“',  U'”',  U'„',  U'।',
                                            U'॥', U'、', U'。', U'，', U'：', U'！', U'？', U'（', U'）'};
  // The range test must come before the cast, which would otherwise cut U+012C down to 0x2C, a
  // comma.
  const bool ascii =
      code < 0x80 &&
      std::string_view(R"(!"#%&'(),-.:;?[]{}/\)").find(static_cast<char>(code)) != std::string_view::npos;
  return ascii || std::ranges::find(kMarks, code) != kMarks.end();
}

/// Stands between a count and what it counts.
bool isSign(char32_t code) {
  return code == U'×' || code == '+' || code == '=';
}

/// Scripts that may break between any two letters.
bool breaksBetweenLetters(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool isThai(char32_t code) {
  return code >= 0x0E01 && code <= 0x0E5B;
}

/// Vowels and tones above or below a letter, which belong to the letter before them.
bool isThaiMark(char32_t code) {
  return code == 0x0E31 || (code >= 0x0E34 && code <= 0x0E3A) || (code >= 0x0E47 && code <= 0x0E4E);
}

}  // namespace

// First marks the spaces to bind and the places to join, then builds the text in one pass. In
// "Collect 5 coins" both spaces become no-break spaces; in "金貨5枚" a word joiner goes in on each
// side of the 5.
std::string keepNumbersWithWords(std::string_view line) {
  const std::vector<Character> characters = decode(line);
  const std::size_t count = characters.size();
  const auto codeAt = [&](std::size_t i) { return characters[i].code; };
  const auto isWord = [&](std::size_t i) { return codeAt(i) != ' ' && !isPunctuation(codeAt(i)); };
  std::vector<bool> bound(count, false);
  std::vector<bool> joinedBefore(count + 1, false);

  for (std::size_t start = 0; start < count;) {
    if (!isDigit(codeAt(start))) {
      ++start;
      continue;
    }
    // The number, with its minus and with a sign beside it, such as "× 5" or "5×".
    std::size_t first = start;
    std::size_t end = start;
    while (end < count && isDigit(codeAt(end))) ++end;
    // A hyphen is a minus only at the start of the line or after a space, so the one in "3-5" is
    // left alone.
    if (first > 0 && codeAt(first - 1) == '-' && (first == 1 || codeAt(first - 2) == ' ')) --first;
    if (first > 0 && isSign(codeAt(first - 1))) {
      --first;
    } else if (first > 1 && codeAt(first - 1) == ' ' && isSign(codeAt(first - 2))) {
      // In "coins × 5" this binds the space after the sign and moves `first` onto the sign, so
      // that the step below binds the space before it as well.
      bound[first - 1] = true;
      first -= 2;
    }
    std::size_t last = end;
    if (last < count && isSign(codeAt(last))) {
      ++last;
    } else if (last + 1 < count && codeAt(last) == ' ' && isSign(codeAt(last + 1))) {
      bound[last] = true;
      last += 2;
    }

    // Even after a colon or a comma, since a number that opens a line reads as a list's.
    if (first > 1 && codeAt(first - 1) == ' ' && codeAt(first - 2) != ' ') {
      bound[first - 1] = true;
    } else if (first > 0 && breaksBetweenLetters(codeAt(first - 1))) {
      joinedBefore[first] = true;
    }
    // Punctuation after the space is no word, so in "5 - coins" the line may still break after the
    // 5.
    if (last + 1 < count && codeAt(last) == ' ' && isWord(last + 1)) {
      bound[last] = true;
    } else if (last < count && breaksBetweenLetters(codeAt(last))) {
      joinedBefore[last] = true;
    }
    // Goes on from the end of the digits, not from `last`, so a sign shared by two numbers, as in
    // "3×5", is also seen from the second.
    start = end;
  }

  std::string kept;
  kept.reserve(line.size() + line.size() / 2);
  for (std::size_t i = 0; i < count; ++i) {
    if (joinedBefore[i]) kept += kWordJoiner;
    kept += bound[i] ? kNoBreakSpace : characters[i].bytes;
  }
  return kept;
}

std::string keepWordsTogether(std::string_view name) {
  std::string kept;
  char32_t previous = 0;
  for (const Character& character : decode(name)) {
    // Thai puts no spaces between words, and its lines break wherever a dictionary finds one; Chinese,
    // Japanese and Korean break between any two letters.
    const bool thai = isThai(previous) && isThai(character.code) && !isThaiMark(character.code);
    // There is no joiner at the start of the name, nor beside a space, since the no-break space
    // already holds both sides.
    const bool anywhere = previous != 0 && previous != ' ' && character.code != ' ' &&
                          (breaksBetweenLetters(previous) || breaksBetweenLetters(character.code));
    // A Thai mark gets no joiner before it, which would part it from its letter.
    if (thai || anywhere) kept += kWordJoiner;
    kept += character.code == ' ' ? kNoBreakSpace : character.bytes;
    previous = character.code;
  }
  return kept;
}

// "ab 金貨" gives "ab", "金" and "貨"; with a word joiner between the last two they stay one piece,
// joiner included. Thai without spaces is not split here.
std::vector<std::string> unbreakablePieces(std::string_view text) {
  std::vector<std::string> pieces(1);
  char32_t previous = ' ';
  for (const Character& character : decode(text)) {
    const char32_t code = character.code;
    const bool joined = previous == kJoinerCode || code == kJoinerCode;
    const bool breaks = code == ' ' || previous == ' ' ||
                        (!joined && (breaksBetweenLetters(previous) || breaksBetweenLetters(code)));
    // A new piece starts only when the last one has content, so leading and repeated spaces add no
    // empty pieces. The one left by a trailing space or an empty text is removed at the end.
    if (breaks && !pieces.back().empty()) pieces.emplace_back();
    if (code != ' ') pieces.back() += character.bytes;
    previous = code;
  }
  if (pieces.back().empty()) pieces.pop_back();
  return pieces;
}

std::string breakAtSlashes(std::string_view text) {
  std::string broken;
  // Going byte by byte is enough, since in UTF-8 no byte of a longer character equals "/". The
  // result holds extra characters, so it no longer equals the path it shows.
  for (const char character : text) {
    broken += character;
    if (character == '/') broken += kBreakOpportunity;
  }
  return broken;
}

}  // namespace velmora::app
