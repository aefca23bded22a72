/*
 * Helpers that count, cut, recase, replace, escape and group text, working on bytes and returning
 * new strings.
 */
#include "base/text.h"

#include <algorithm>
#include <cassert>
#include <clocale>

namespace velmora {
namespace {

bool startsCharacter(char byte) {
  // In UTF-8 the bytes after a character's first have 10 as their top bits.
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::string shiftLetters(std::string text, char fromA, char toA) {
  constexpr int kLetters = 26;
  for (char& c : text) {
    // Bytes of characters beyond ASCII fall outside both letter ranges and pass unchanged.
    if (c >= fromA && c < fromA + kLetters) c = static_cast<char>(c - fromA + toA);
  }
  return text;
}

}  // namespace

std::size_t utf8Length(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, startsCharacter));
}

std::string utf8Truncate(std::string_view text, std::size_t mostBytes) {
  // The cut moves back while it would fall inside a character: "aé" takes 3 bytes, so a limit of 2
  // leaves "a".
  std::size_t end = std::min(text.size(), mostBytes);
  while (end > 0 && end < text.size() && !startsCharacter(text[end])) --end;
  return std::string(text.substr(0, end));
}

std::string toLower(std::string text) {
  return shiftLetters(std::move(text), 'A', 'a');
}

std::string toUpper(std::string text) {
  return shiftLetters(std::move(text), 'a', 'A');
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at the start forever.
  assert(!from.empty());
  std::string result;
  for (auto found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
    // Replacements go to the result and are not searched again, so "a" can become "aa" without
    // looping.
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string escapeHtml(std::string_view text) {
  std::string result;
  for (const char c : text) {
    switch (c) {
      // Each input character is handled once, so the ampersands added here are not escaped again,
      // but text already escaped would be.
      case '&': result += "&amp;"; break;
      case '<': result += "&lt;"; break;
      case '>': result += "&gt;"; break;
      case '"': result += "&quot;"; break;
      default: result += c;
    }
  }
  return result;
}

std::string GroupDigits(std::int64_t number) {
  constexpr std::size_t kGroup = 3;
  const char separator = *std::localeconv()->decimal_point == '.' ? ',' : '.';
  const std::size_t signLength = number < 0 ? 1 : 0;
  std::string text = std::to_string(number);
  // Works from the right, so insertions do not shift the places still to come. The sign is not
  // counted as a digit: -123 stays whole, and -12000 gets one separator, as "-12,000".
  for (std::size_t end = text.size(); end > signLength + kGroup; end -= kGroup) {
    text.insert(end - kGroup, 1, separator);
  }
  return text;
}

}  // namespace velmora
