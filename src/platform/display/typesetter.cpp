#include "platform/display/typesetter.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/cairo_surface.h"

namespace velmora::platform {
namespace {

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;
using Layout = Owned<PangoLayout, g_object_unref>;

constexpr std::string_view kChatFont = "SegoeUI-Semibold";
/// Draws every letter that the script face lacks, in a design that suits its letters and digits alike.
constexpr const char* kUprightFace = "Noto Sans";
constexpr std::size_t kMeasuresKept = 4096;
/// A text larger than any screen is cut off here.
constexpr double kMaxBitmapSide = 4096;

std::string validUtf8(const std::string& text) {
  return Owned<gchar, g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

FontDescription describeFont(const TextStyle& style) {
  FontDescription font(pango_font_description_new());
  const bool chatFace = style.font == kChatFont;
  pango_font_description_set_family(font.get(), chatFace ? "Open Sans,Noto Sans" : style.font.c_str());
  pango_font_description_set_weight(font.get(), chatFace ? PANGO_WEIGHT_SEMIBOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font.get(), std::max(1.0, style.size) * PANGO_SCALE);
  return font;
}

/// An italic that has every European and Vietnamese letter, sized to run as wide as the script face.
FontDescription describeStandIn(double size) {
  constexpr double kRelativeSize = 0.9;
  FontDescription font = describeFont({.font = "Noto Serif", .size = size * kRelativeSize});
  pango_font_description_set_style(font.get(), PANGO_STYLE_ITALIC);
  return font;
}

bool isEuropeanLetter(gunichar character) {
  const GUnicodeScript script = g_unichar_get_script(character);
  return script == G_UNICODE_SCRIPT_LATIN || script == G_UNICODE_SCRIPT_CYRILLIC ||
         script == G_UNICODE_SCRIPT_GREEK;
}

/// The face of a language whose letters the script face lacks. It sets every text of that language,
/// its digits and Latin letters too, so that a line never changes face between "XP: 0" and its words.
/// Each face is named before the one that holds the Latin letters it lacks.
std::string ownFace(const std::string& language) {
  static const std::unordered_map<std::string, std::string> kFaces{
      {"hi", "Noto Sans Devanagari,Noto Sans"}, {"ja", "Noto Sans CJK JP"},    {"ko", "Noto Sans CJK KR"},
      {"th", "Noto Sans Thai,Noto Sans"},       {"zh-CN", "Noto Sans CJK SC"}, {"zh-TW", "Noto Sans CJK TC"}};
  const auto face = kFaces.find(language);
  return face == kFaces.end() ? std::string() : face->second;
}

/// Letters of the language's alphabets beyond the Latin one, which a face must have to set the language.
std::string lettersOf(const std::string& language) {
  int count = 0;
  const PangoScript* scripts =
      pango_language_get_scripts(pango_language_from_string(language.c_str()), &count);
  std::string letters;
  for (int i = 0; i < count; ++i) {
    if (scripts[i] == PANGO_SCRIPT_CYRILLIC) letters += "Жжя";
    if (scripts[i] == PANGO_SCRIPT_GREEK) letters += "Ωωλ";
  }
  return letters;
}

/// Beside such letters the script face's digits and brackets would lean into their neighbours.
bool hasUprightLetter(const std::string& text) {
  for (const char* next = text.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
    const gunichar character = g_utf8_get_char(next);
    if (g_unichar_type(character) == G_UNICODE_OTHER_LETTER && !isEuropeanLetter(character)) return true;
  }
  return false;
}

bool breaksBetweenAnyLetters(const char* from, const char* to) {
  for (const char* next = from; next < to; next = g_utf8_next_char(next)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(next));
    if (script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA ||
        script == G_UNICODE_SCRIPT_KATAKANA)
      return true;
  }
  return false;
}

void holdTogether(PangoAttrList* attributes, std::size_t start, std::size_t end) {
  PangoAttribute* unbroken = pango_attr_allow_breaks_new(FALSE);
  unbroken->start_index = static_cast<guint>(start);
  unbroken->end_index = static_cast<guint>(end);
  pango_attr_list_insert(attributes, unbroken);
}

/// Chinese and Japanese may break between any two letters, which can leave one syllable and its full
/// stop alone on a paragraph's last line. The last four characters of a paragraph stay together.
void keepParagraphEndsTogether(PangoAttrList* attributes, const std::string& text) {
  constexpr int kKept = 4;
  for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
    end = std::min(text.find('\n', start), text.size());
    const char* const first = text.c_str() + start;
    const char* const last = text.c_str() + end;
    const char* tail = last;
    for (int i = 0; i < kKept && tail > first; ++i) tail = g_utf8_prev_char(tail);
    if (breaksBetweenAnyLetters(tail, last)) holdTogether(attributes, tail - text.c_str(), end);
  }
}

/// A no-break space or a word joiner holds its neighbours together in every script, even where a
/// dictionary finds the words, as in Thai, and would break beside it.
void keepJoinedNeighboursTogether(PangoAttrList* attributes, const std::string& text) {
  for (const std::string_view mark : {"\u00A0", "\u2060"}) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
      const char* const here = text.c_str() + at;
      const char* const before = here > text.c_str() ? g_utf8_prev_char(here) : here;
      const char* after = here + mark.size();
      if (*after != '\0') after = g_utf8_next_char(after);
      holdTogether(attributes, before - text.c_str(), after - text.c_str());
    }
  }
}

void setBreaks(PangoLayout* layout, const std::string& text) {
  const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  keepParagraphEndsTogether(attributes.get(), text);
  keepJoinedNeighboursTogether(attributes.get(), text);
  pango_layout_set_attributes(layout, attributes.get());
}

PangoAlignment toPango(Align align) {
  switch (align) {
    case Align::Center: return PANGO_ALIGN_CENTER;
    case Align::Right: return PANGO_ALIGN_RIGHT;
    case Align::Left: break;
  }
  return PANGO_ALIGN_LEFT;
}

Rect toRect(const PangoRectangle& rect) {
  return {pango_units_to_double(rect.x), pango_units_to_double(rect.y), pango_units_to_double(rect.width),
          pango_units_to_double(rect.height)};
}

void showLayout(cairo_t* cairo, PangoLayout* layout, Color color, double down) {
  cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
  cairo_move_to(cairo, 0, down);
  pango_cairo_show_layout(cairo, layout);
}

/// Dark letters look pressed into the paper and light ones raised from it.
void showEmbossing(cairo_t* cairo, PangoLayout* layout, const TextStyle& style) {
  const Color ink = style.color;
  const bool dark = 0.3 * ink.r + 0.59 * ink.g + 0.11 * ink.b < 0.5;
  const double depth = std::clamp(style.size / 32, 0.6, 1.5);
  showLayout(cairo, layout, (dark ? kWhite : kBlack).withAlpha(0.55 * ink.a), depth);
}

}  // namespace

class Typesetter::Fonts {
 public:
  Fonts() : context_(pango_font_map_create_context(pango_cairo_font_map_get_default())) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options.get());
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
  }

  Layout layOut(const TextBlock& block) { return layOut(block, chooseFont(block)); }

  /// The face that sets the block.
  FontDescription faceOf(const TextBlock& block) { return chooseFont(block); }

  Layout layOut(const TextBlock& block, const FontDescription& face) {
    pango_context_set_language(context_.get(), pango_language_from_string(block.language.c_str()));
    Layout layout(pango_layout_new(context_.get()));
    pango_layout_set_font_description(layout.get(), face.get());
    pango_layout_set_auto_dir(layout.get(), FALSE);
    pango_layout_set_alignment(layout.get(), toPango(block.style.align));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout.get(), block.text.c_str(), -1);
    if (block.style.width > 0) {
      pango_layout_set_width(layout.get(), pango_units_from_double(block.style.width));
      setBreaks(layout.get(), block.text);
    }
    return layout;
  }

 private:
  /// Falling back letter by letter would mix two faces within a word, so the whole text changes face.
  FontDescription chooseFont(const TextBlock& block) {
    FontDescription wanted = describeFont(block.style);
    if (const std::string own = ownFace(block.language); !own.empty()) {
      pango_font_description_set_family(wanted.get(), own.c_str());
      // These faces come in regular and bold only, and the chat face's semibold would be set in bold,
      // whose strokes are heavier than the semibold's by more than the regular's are lighter.
      pango_font_description_set_weight(wanted.get(), PANGO_WEIGHT_NORMAL);
      return wanted;
    }
    if (block.style.font == kChatFont) return wanted;
    if (hasUprightLetter(block.text)) return describeFont({.font = kUprightFace, .size = block.style.size});
    // A language whose letters the face lacks takes the stand-in for all its texts, digits and Latin
    // letters too.
    const bool lacks = lacksLetterOf(*wanted, block.text) || lacksLettersOfLanguage(*wanted, block.language);
    return lacks ? describeStandIn(block.style.size) : std::move(wanted);
  }

  bool lacksLetterOf(const PangoFontDescription& description, const std::string& text) {
    if (g_str_is_ascii(text.c_str())) return false;
    const Owned<PangoFont, g_object_unref> font(pango_context_load_font(context_.get(), &description));
    for (const char* next = text.c_str(); font && *next != '\0'; next = g_utf8_next_char(next)) {
      const gunichar character = g_utf8_get_char(next);
      if (isEuropeanLetter(character) && !pango_font_has_char(font.get(), character)) return true;
    }
    return false;
  }

  bool lacksLettersOfLanguage(const PangoFontDescription& description, const std::string& language) {
    const std::string key = std::string(pango_font_description_get_family(&description)) + ' ' + language;
    const auto known = languagesLacked_.find(key);
    if (known != languagesLacked_.end()) return known->second;
    return languagesLacked_[key] = lacksLetterOf(description, lettersOf(language));
  }

  Owned<PangoContext, g_object_unref> context_;
  std::unordered_map<std::string, bool> languagesLacked_;
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

Typesetter::Fonts& Typesetter::fonts() {
  if (!fonts_) fonts_ = std::make_unique<Fonts>();
  return *fonts_;
}

void Typesetter::setLanguage(std::string tag) {
  // The font catalogue knows the two Chinese scripts by country only.
  if (tag == "zh-Hant") tag = "zh-TW";
  if (tag == "zh-Hans" || tag == "zh") tag = "zh-CN";
  language_ = std::move(tag);
  measured_.clear();
}

std::shared_ptr<const TextBlock> Typesetter::measure(const std::string& text, const TextStyle& style) {
  const Color ink = style.color;
  std::string key =
      fmt::format("{} {} {} {} {} {} {} {} {}\n{}", style.size, style.width, fmt::underlying(style.align),
                  style.embossed, ink.r, ink.g, ink.b, ink.a, style.font, text);
  if (const auto known = measured_.find(key); known != measured_.end()) return known->second;

  TextBlock block{.text = validUtf8(text), .style = style, .language = language_};
  PangoRectangle logical;
  pango_layout_get_extents(fonts().layOut(block).get(), nullptr, &logical);
  block.size = toRect(logical).size();
  if (style.width > 0) block.size.width = style.width;

  if (measured_.size() >= kMeasuresKept) measured_.clear();
  return measured_[std::move(key)] = std::make_shared<const TextBlock>(std::move(block));
}

Rect Typesetter::caretAt(const TextBlock& block, std::size_t byteIndex) {
  PangoRectangle caret;
  const auto index = static_cast<int>(std::min(byteIndex, block.text.size()));
  pango_layout_get_cursor_pos(fonts().layOut(block).get(), index, &caret, nullptr);
  return toRect(caret);
}

std::size_t Typesetter::indexAt(const TextBlock& block, Point point) {
  int index = 0;
  int trailing = 0;
  pango_layout_xy_to_index(fonts().layOut(block).get(), pango_units_from_double(point.x),
                           pango_units_from_double(point.y), &index, &trailing);
  const char* start = block.text.c_str();
  return static_cast<std::size_t>(g_utf8_offset_to_pointer(start + index, trailing) - start);
}

std::vector<std::size_t> Typesetter::caretStops(const TextBlock& block) {
  const Layout layout = fonts().layOut(block);
  int count = 0;
  const PangoLogAttr* positions = pango_layout_get_log_attrs_readonly(layout.get(), &count);
  std::vector<std::size_t> stops;
  const char* character = block.text.c_str();
  for (int i = 0; i < count; ++i, character = g_utf8_next_char(character)) {
    if (positions[i].is_cursor_position)
      stops.push_back(static_cast<std::size_t>(character - block.text.c_str()));
  }
  return stops;
}

int Typesetter::missingGlyphs(const TextBlock& block) {
  return pango_layout_get_unknown_glyphs_count(fonts().layOut(block).get());
}

std::vector<std::string> Typesetter::lines(const TextBlock& block) {
  const Layout layout = fonts().layOut(block);
  std::vector<std::string> lines;
  for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line != nullptr;
       line = line->next) {
    const auto* each = static_cast<const PangoLayoutLine*>(line->data);
    lines.push_back(block.text.substr(static_cast<std::size_t>(each->start_index),
                                      static_cast<std::size_t>(each->length)));
  }
  return lines;
}

double Typesetter::baseline(const TextBlock& block) {
  return pango_units_to_double(pango_layout_get_baseline(fonts().layOut(block).get()));
}

bool Typesetter::breaksAPiece(const TextBlock& block) {
  if (block.style.width <= 0) return false;
  const Layout layout = fonts().layOut(block);
  pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
  PangoRectangle logical;
  pango_layout_get_extents(layout.get(), nullptr, &logical);
  return pango_units_to_double(logical.width) > block.style.width;
}

std::string Typesetter::faceAt(const TextBlock& block, std::size_t byteIndex) {
  const Layout layout = fonts().layOut(block);
  for (const GSList* line = pango_layout_get_lines_readonly(layout.get()); line != nullptr;
       line = line->next) {
    for (const GSList* run = static_cast<const PangoLayoutLine*>(line->data)->runs; run != nullptr;
         run = run->next) {
      const PangoItem* item = static_cast<const PangoGlyphItem*>(run->data)->item;
      const auto start = static_cast<std::size_t>(item->offset);
      if (byteIndex < start || byteIndex >= start + static_cast<std::size_t>(item->length)) continue;
      const FontDescription description(pango_font_describe(item->analysis.font));
      return pango_font_description_get_family(description.get());
    }
  }
  return {};
}

TextInk Typesetter::inkOf(const TextBlock& block) {
  PangoRectangle extents;
  pango_layout_get_extents(fonts().layOut(block).get(), &extents, nullptr);
  TextInk ink{.box = toRect(extents)};
  // The face depends on the text's letters as well as on its style and language.
  const FontDescription face = fonts().faceOf(block);
  const Owned<char, g_free> faceName(pango_font_description_to_string(face.get()));
  const std::string key = fmt::format("{}|{}", faceName.get(), block.language);
  auto known = digitHeights_.find(key);
  if (known == digitHeights_.end()) {
    const Layout zero = fonts().layOut({.text = "0", .style = block.style, .language = block.language}, face);
    pango_layout_get_extents(zero.get(), &extents, nullptr);
    known = digitHeights_.emplace(key, toRect(extents).height).first;
  }
  ink.digitHeight = known->second;
  return ink;
}

TextBitmap Typesetter::rasterise(const TextBlock& block, double pixelsPerUnit) {
  const Layout layout = fonts().layOut(block);
  PangoRectangle extents;
  pango_layout_get_extents(layout.get(), &extents, nullptr);
  const Rect ink = toRect(extents);
  if (ink.width <= 0 || ink.height <= 0) return {};

  // Room for the embossing and for the soft edges.
  const double margin = std::ceil(1.5 * pixelsPerUnit) + 1;
  const auto side = [&](double units) {
    return static_cast<int>(std::min(kMaxBitmapSide, std::ceil(units * pixelsPerUnit) + 2 * margin));
  };
  TextBitmap result{.bitmap = {.width = side(ink.width), .height = side(ink.height)},
                    .offset = {std::floor(ink.left * pixelsPerUnit) - margin,
                               std::floor(ink.top * pixelsPerUnit) - margin}};
  Bitmap& bitmap = result.bitmap;
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

  const CairoSurface surface = surfaceOver(bitmap);
  const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  cairo_translate(cairo.get(), -result.offset.x, -result.offset.y);
  cairo_scale(cairo.get(), pixelsPerUnit, pixelsPerUnit);
  if (block.style.embossed) showEmbossing(cairo.get(), layout.get(), block.style);
  showLayout(cairo.get(), layout.get(), block.style.color, 0);
  cairo_surface_finish(surface.get());
  return result;
}

}  // namespace velmora::platform
