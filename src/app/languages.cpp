/*
 * Converts between language ids, their places counted from 1 and font tags, and picks a language
 * from a device's settings. Place 0 means unknown, and `languageId` turns it into English.
 */
#include "app/languages.h"

#include <algorithm>

#include "base/text.h"

namespace velmora::app {

int languageIndex(std::string_view id) {
  const auto* row = std::ranges::find(supportLangs, id, &Language::id);
  return row == supportLangs.end() ? 0 : static_cast<int>(row - supportLangs.begin()) + 1;
}

std::string_view languageId(int index) {
  if (index < 1 || index > std::ssize(supportLangs)) return defaultLanguage;
  return supportLangs[static_cast<std::size_t>(index - 1)].id;
}

std::string_view languageTag(std::string_view id) {
  // Other ids keep two letters: "es419" gives "es".
  if (id == "zhCN") return "zh-CN";
  return id == "zhTW" ? "zh-TW" : id.substr(0, 2);
}

int detectLanguageIndex(std::string language, const std::string& country) {
  const std::string region = toUpper(country);
  // "zh-CN" and "zh_CN" both become "zhCN". A bare "zh" is settled by region, so "HK" gives
  // "zhTW".
  std::erase_if(language, [](char c) { return c == '-' || c == '_'; });
  if (language == "en" && region == "GB") language = "enGB";
  if (language == "es" && region != "ES") language = "es419";
  if (language == "zh") language = region == "CN" ? "zhCN" : "zhTW";
  return std::max(languageIndex(language), 1);
}

}  // namespace velmora::app
