/*
 * Finds the row of texts for a language id, in a table that is checked against the app's language
 * list during compilation.
 */
#include "services/promo/falquin_texts.h"

#include <algorithm>

#include "app/languages.h"

namespace velmora::services {
namespace {

// Rows stand in the order of app::supportLangs, because the check below compares them place by
// place.
constexpr std::array<FalquinTexts, app::supportLangs.size()> kTexts{{
    {"en", "Press for 3 seconds", "Try It!"},
    {"de", "3 Sekunden gedrückt halten", "Ausprobieren!"},
    {"enGB", "Press for 3 seconds", "Try It!"},
    {"es", "Mantén pulsado 3 segundos", "¡Pruébalo!"},
    {"es419", "Mantén presionado 3 segundos", "¡Pruébalo!"},
    {"fr", "Appuyez pendant 3 secondes", "Essayez-le !"},
    {"hi", "3 सेकंड तक दबाए रखें", "आज़माकर देखें!"},
    {"it", "Tieni premuto per 3 secondi", "Provalo!"},
    {"ja", "3秒間長押ししてください", "試してみる！"},
    {"ko", "3초 동안 누르세요", "지금 해 보세요!"},
    {"ms", "Tekan selama 3 saat", "Cubalah!"},
    {"nl", "Houd 3 seconden ingedrukt", "Probeer het!"},
    {"pt", "Pressione por 3 segundos", "Experimente!"},
    {"ru", "Удерживайте 3 секунды", "Попробовать!"},
    {"th", "กดค้างไว้ 3 วินาที", "ลองเลย!"},
    {"zhCN", "请长按 3 秒", "试试看！"},
    {"zhTW", "請長按 3 秒", "試試看！"},
}};
// A language added, dropped or moved in only one of the two lists stops the build.
static_assert(std::ranges::equal(kTexts, app::supportLangs, {}, &FalquinTexts::language, &app::Language::id));

}  // namespace

const FalquinTexts& falquinTexts(std::string_view language) {
  const auto* row = std::ranges::find(kTexts, language, &FalquinTexts::language);
  // Ids must match exactly: "es419" gets its own row, while "es-MX" falls back to the first, which
  // must therefore stay English.
  return row == kTexts.end() ? kTexts.front() : *row;
}

}  // namespace velmora::services
