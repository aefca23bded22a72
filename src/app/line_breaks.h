/// Where a line composed of translated words and values may break, and where it must not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::app {

/// Holds each number to what stands before it and to the word it counts, and to the sign "×" between
/// them, so that a wrapped line never leaves a number alone, at its end or at its start: the spaces beside
/// it become no-break spaces, and where the script puts no spaces a word joiner holds it. A space after
/// a number's punctuation still breaks.
std::string keepNumbersWithWords(std::string_view line);

/// Makes a name of several words, such as a good's, one piece that a line does not break within.
std::string keepWordsTogether(std::string_view name);

/// The pieces that a line cannot break within: words between spaces, and single letters of the
/// scripts that break between any two, unless a word joiner holds them to their neighbours.
std::vector<std::string> unbreakablePieces(std::string_view text);

/// A path or another text that a program reads may also break after each "/".
std::string breakAtSlashes(std::string_view text);

}  // namespace velmora::app
