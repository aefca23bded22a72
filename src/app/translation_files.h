/// Turns the string table into the line format that translators work in, and back.
#pragma once

#include <filesystem>

namespace velmora::app {

/// Writes every English text of the table in `strings` to "strings.xml" in `documents`.
void transform(const std::filesystem::path& strings, const std::filesystem::path& documents);

/// Reads each "translations/strings_<language>.xml" in `documents`, lays it over that language's part
/// of the table in `strings`, and writes the result to "strings/<language id>.json" in `documents`.
void transformBack(const std::filesystem::path& strings, const std::filesystem::path& documents);

}  // namespace velmora::app
