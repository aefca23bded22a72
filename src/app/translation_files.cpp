/*
 * Flattens the string table into one named line per text, and lays translated lines back over the
 * table. Both directions name texts through forEachText, so a name written by transform is found
 * again by transformBack. For each translation file, readLines collects the texts by name and
 * merged puts them into a copy of that language's table.
 */
#include "app/translation_files.h"

#include <fmt/core.h>

#include <map>
#include <sstream>

#include "app/languages.h"
#include "base/files.h"
#include "base/json.h"
#include "base/text.h"

namespace velmora::app {
namespace {

constexpr std::string_view kLineStart = "<string name=\"";
constexpr std::string_view kNameEnd = "\">";
constexpr std::string_view kLineEnd = "</string>";
constexpr std::string_view kFilePrefix = "strings_";

/// Visits every text below `value` with its name: the key, then each position or field after a "_".
template <class Visit>
void forEachText(Json& value, const std::string& name, const Visit& visit) {
  if (value.is_string()) return visit(name, value);
  // Numbers, booleans and nulls have no text to translate and are passed over.
  if (!value.is_structured()) return;
  int position = 0;
  for (const auto& entry : value.items()) {
    // Positions count from 1: the list "tips" with two texts gives "tips_1" and "tips_2". Changing
    // this would orphan the names in files already sent out.
    const std::string step = value.is_array() ? std::to_string(++position) : entry.key();
    forEachText(entry.value(), name.empty() ? step : fmt::format("{}_{}", name, step), visit);
  }
}

std::map<std::string, std::string> readLines(const Path& file) {
  std::map<std::string, std::string> texts;
  // A file that cannot be read counts as empty, which leaves that language's table unchanged.
  std::istringstream lines(readFile(file).value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const auto start = line.find(kLineStart);
    // When the line start is missing, this search begins at npos and fails too, so the check below
    // needs no test of its own for it.
    const auto nameEnd = line.find(kNameEnd, start);
    const auto end = line.rfind(kLineEnd);
    // An end before the name's end would make the length in the substr below wrap round to a huge
    // number.
    if (nameEnd == std::string::npos || end == std::string::npos || end < nameEnd) continue;
    const auto nameStart = start + kLineStart.size();
    const auto textStart = nameEnd + kNameEnd.size();
    // If a name occurs twice, the last line wins. The two characters \n become a line break again,
    // undoing what transform did to keep each text on one line.
    texts[line.substr(nameStart, nameEnd - nameStart)] =
        replaceAll(line.substr(textStart, end - textStart), "\\n", "\n");
  }
  return texts;
}

/// English gives an entry its shape when the language has none yet.
Json merged(Json table, const Json& english, const std::map<std::string, std::string>& texts) {
  for (const auto& entry : english.items()) {
    // A copy, so that the table changes only if some text in the entry was found. Entries that
    // English lacks are not visited and stay as they are.
    Json value = table.value(entry.key(), entry.value());
    bool translated = false;
    forEachText(value, entry.key(), [&](const std::string& name, Json& text) {
      const auto found = texts.find(name);
      if (found == texts.end()) return;
      text = found->second;
      translated = true;
    });
    // An entry without any translation is not stored, so English does not get into the language's
    // table as if translated. In a partly translated entry, the remaining texts come from the old
    // table, or from English if the entry is new.
    if (translated) table[entry.key()] = std::move(value);
  }
  return table;
}

}  // namespace

void transform(const Path& strings, const Path& documents) {
  Json english = loadFile(defaultLanguage, strings);
  std::string lines;
  forEachText(english, "", [&](const std::string& name, const Json& text) {
    const std::string oneLine = replaceAll(text.get<std::string>(), "\n", "\\n");
    lines += fmt::format("{}{}{}{}{}\n", kLineStart, name, kNameEnd, oneLine, kLineEnd);
  });
  writeFile(documents / "strings.xml", lines);
}

void transformBack(const Path& strings, const Path& documents) {
  const Json english = loadFile(defaultLanguage, strings);
  std::error_code noFolder;
  // With the error code, a missing folder gives an empty loop instead of an exception.
  for (const auto& file : std::filesystem::directory_iterator(documents / "translations", noFolder)) {
    const std::string stem = file.path().stem();
    if (!stem.starts_with(kFilePrefix)) continue;
    // "strings_pt-BR.xml" yields the id "ptBR".
    const std::string id = replaceAll(stem.substr(kFilePrefix.size()), "-", "");
    const Json table = merged(loadFile(id, strings), english, readLines(file.path()));
    // Bytes that are not valid UTF-8 are replaced on output; the default handler would throw and
    // end the run.
    writeFile(documents / "strings" / (id + ".json"),
              table.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
  }
}

}  // namespace velmora::app
