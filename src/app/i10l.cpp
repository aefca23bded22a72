/*
 * Looks up texts by key in one table per language and returns them as a string, a list, one item,
 * sections or a record's field. The lookups all go through `Tables::find`, which reads a
 * language's file on first use and keeps it, so even a const getter may load a file.
 * `updateLanguage` must run after the player's choice changes, because lookups use the cached
 * `currentLanguage_`.
 */
#include "app/i10l.h"

#include <map>

#include "app/app_state.h"
#include "base/files.h"
#include "base/json.h"
#include "platform/system/device.h"

namespace velmora::app {
namespace {

std::vector<std::string> textsOf(const Json& list) {
  std::vector<std::string> texts;
  // An element that gives no text becomes an empty one instead of being dropped, so places still
  // match the file's.
  for (const Json& text : list) texts.push_back(asString(text).value_or(""));
  return texts;
}

}  // namespace

/// The string table. Each language's file is read when it is first asked for.
class I10l::Tables {
 public:
  explicit Tables(Path folder) : folder_(std::move(folder)) {}

  /// Null for an unknown key.
  const Json& find(std::string_view key, std::string_view language) {
    for (const std::string_view id : {language, defaultLanguage}) {
      const Table& table = tableOf(id);
      if (const auto entry = table.find(key); entry != table.end()) return entry->second;
    }
    return none_;
  }

 private:
  using Table = std::map<std::string, Json, std::less<>>;

  const Table& tableOf(std::string_view language) {
    // An unlisted id becomes English here. The new view points into `supportLangs`, so it can
    // outlive the call as a map key, which the caller's view might not.
    const std::string_view id = languageId(languageIndex(language));
    const auto [place, isNew] = tables_.try_emplace(id);
    if (isNew) {
      const Json file = loadFile(id, folder_);
      for (const auto& entry : file.items()) place->second.emplace(entry.key(), entry.value());
    }
    return place->second;
  }

  Path folder_;
  std::map<std::string_view, Table> tables_;
  Json none_;
};

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
  constexpr std::size_t kPlaceholderLength = std::string_view("{0}").size();
  std::string text;
  while (!pattern.empty()) {
    const bool braced = pattern.size() >= kPlaceholderLength && pattern[0] == '{' && pattern[2] == '}';
    // Only one digit fits: with two values "{1}" is replaced, while "{2}" and "{10}" are copied as
    // they stand. A character below '0' wraps round to a huge index and is copied too.
    const auto index = braced ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
    if (index < values.size()) {
      text += values.begin()[index];
      pattern.remove_prefix(kPlaceholderLength);
    } else {
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

I10l::I10l(const Path& resources, const platform::Device& device, const AppState& state)
    : state_(state),
      tables_(std::make_unique<Tables>(resources / "strings")),
      autoDetectLanguageIndex_(detectLanguageIndex(device.language, device.country)),
      currentLanguage_(languageId(autoDetectLanguageIndex_)) {}

I10l::~I10l() = default;

void I10l::updateLanguage() {
  currentLanguage_ = languageId(state_.userDefinedLanguageIndex.value_or(autoDetectLanguageIndex_));
}

std::string_view I10l::getString(std::string_view key, std::string_view language) const {
  const Json& value = tables_->find(key, language);
  // This views the string inside the table, which is never dropped while this object lives. A key
  // that names a list or a record comes back as the key.
  if (value.is_string()) return value.get_ref<const std::string&>();
  return key;
}

std::vector<std::string> I10l::list(std::string_view key) const {
  return textsOf(tables_->find(key, currentLanguage_));
}

std::string I10l::item(std::string_view key, int place) const {
  const Json& texts = tables_->find(key, currentLanguage_);
  if (!texts.is_array() || place < 1 || place > std::ssize(texts)) return {};
  return asString(texts[static_cast<std::size_t>(place - 1)]).value_or("");
}

std::vector<std::vector<std::string>> I10l::sections(std::string_view key) const {
  std::vector<std::vector<std::string>> result;
  for (const Json& section : tables_->find(key, currentLanguage_)) result.push_back(textsOf(section));
  return result;
}

// English stands in only when the whole key is missing, not when a translated key lacks this
// record or field.
std::string I10l::field(std::string_view key, std::string_view record, std::string_view name) const {
  return asString(member(member(tables_->find(key, currentLanguage_), record), name)).value_or("");
}

}  // namespace velmora::app
