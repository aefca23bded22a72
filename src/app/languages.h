/// The seventeen languages, and which of them a device speaks.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora::app {

struct Language {
  std::string_view id;
  std::string_view englishName;
  std::string_view displayName;
};

/// A language's place here, counted from 1, is what the local database stores as the player's choice.
inline constexpr std::array<Language, 17> supportLangs{{
    {"en", "English (US)", "English"},
    {"de", "German", "Deutsch"},
    {"enGB", "English (UK)", "English (UK)"},
    {"es", "Spanish (Spain)", "Español"},
    {"es419", "Spanish (LA)", "Español (LA)"},
    {"fr", "French", "Français"},
    {"hi", "Hindi", "हिन्दी"},
    {"it", "Italian", "Italiano"},
    {"ja", "Japanese", "日本語"},
    {"ko", "Korean", "한국어"},
    {"ms", "Malay", "Melayu"},
    {"nl", "Dutch", "Nederlands"},
    {"pt", "Portuguese", "Português"},
    {"ru", "Russian", "Русский"},
    {"th", "Thai", "ไทย"},
    {"zhCN", "Chinese (Simplified)", "中文 (CN)"},
    {"zhTW", "Chinese (Traditional)", "汉语 (TW)"},
}};

inline constexpr std::string_view defaultLanguage = supportLangs.front().id;

/// The place of the language with that id, from 1; 0 when there is none.
int languageIndex(std::string_view id);
/// The id at that place; English for a place outside the list.
std::string_view languageId(int index);
/// The id as font matching knows it, which tells the two Chinese scripts apart.
std::string_view languageTag(std::string_view id);
/// The place of the language that suits the device; English when none does.
int detectLanguageIndex(std::string language, const std::string& country);

}  // namespace velmora::app
