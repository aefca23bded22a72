/// Every text the player reads, by key, in the language in use.
#pragma once

#include <concepts>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/languages.h"

namespace velmora::platform {
struct Device;
}

namespace velmora::app {

struct AppState;

/// Puts the values in place of {0}, {1} and so on. A value is never searched for placeholders itself.
std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

class I10l {
 public:
  /// Starts in the device's language.
  I10l(const std::filesystem::path& resources, const platform::Device& device, const AppState& state);
  ~I10l();

  /// Takes up the player's choice of language, or else the device's.
  void updateLanguage();
  std::string_view currentLanguage() const { return currentLanguage_; }
  int autoDetectLanguageIndex() const { return autoDetectLanguageIndex_; }

  /// A language that lacks the key answers in English. An unknown key comes back as it is, so a
  /// finished text can stand where a key is expected; the result then lives only as long as `key`.
  std::string_view getString(std::string_view key) const { return getString(key, currentLanguage_); }
  std::string_view getString(std::string_view key, std::string_view language) const;

  /// The key's text with the values, texts or whole numbers, in its placeholders.
  template <class... Values>
  std::string text(std::string_view key, const Values&... values) const {
    return fillPlaceholders(getString(key), {asText(values)...});
  }

  /// For a key that names a list: its texts, or the one at a place counted from 1 (empty when none).
  std::vector<std::string> list(std::string_view key) const;
  std::string item(std::string_view key, int place) const;
  /// For a key that names a list of lists.
  std::vector<std::vector<std::string>> sections(std::string_view key) const;
  /// For a key that names records: one field of one of them (empty when none).
  std::string field(std::string_view key, std::string_view record, std::string_view name) const;

 private:
  class Tables;

  static std::string asText(std::string_view text) { return std::string(text); }
  static std::string asText(std::integral auto number) { return std::to_string(number); }

  const AppState& state_;
  std::unique_ptr<Tables> tables_;
  int autoDetectLanguageIndex_;
  std::string_view currentLanguage_;
};

}  // namespace velmora::app
