#include "platform/window/textures.h"

#include <algorithm>
#include <cmath>

#include "platform/display/bitmaps.h"

namespace velmora::platform {
namespace {

constexpr Millis kTextureIdleLimit = 30s;
constexpr Millis kSheetIdleLimit = 3s;
/// Only so much of the decoded sheets outlasts the frame that cut them: a large one is soon decoded again,
/// and would otherwise stack up with others to the highest memory of a game.
constexpr std::size_t kSheetBytesKept = std::size_t{2} << 20U;
/// Keeps a screen that fills a zone of the page by itself from redoing it on every frame. Texts start their
/// zone afresh soon, as each one that finds no room gets a texture of its own, and the graphics driver keeps
/// some memory back for every texture that it has drawn and freed (tens of megabytes for thousands of them).
/// Pictures wait longer, since starting afresh means decoding their sheets again.
Millis pageLifeAtLeast(Zone zone) {
  return zone == Zone::Passing ? 5s : 60s;
}

Bitmap drawRing(double radius, double holeRadius) {
  const int side = 2 * static_cast<int>(std::ceil(radius)) + 2;
  const Point centre = Point{side - 1.0, side - 1.0} * 0.5;
  Bitmap ring{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double distance = std::hypot(x - centre.x, y - centre.y);
      const auto coverOf = [&](double disc) {
        return disc > 0 ? std::clamp(disc + 0.5 - distance, 0.0, 1.0) : 0;
      };
      const double cover = coverOf(radius) - coverOf(holeRadius);
      ring.pixels.push_back(static_cast<std::uint32_t>(std::lround(cover * 255)) * 0x01010101U);
    }
  }
  return ring;
}

}  // namespace

template <class Value, class Owner, class Make>
const Value& Textures::fetch(std::map<Key, Entry<Value>>& cache, const std::shared_ptr<Owner>& owner, Key key,
                             const Make& make) {
  key.owner = owner.get();
  Entry<Value>& entry = cache[key];
  if (entry.owner.expired()) entry = {.owner = owner, .value = make()};
  entry.lastUse = now_;
  return entry.value;
}

Textures::Key Textures::keyOf(Rect region, int level) {
  return {.detail = static_cast<double>(level),
          .left = region.left,
          .top = region.top,
          .width = region.width,
          .height = region.height};
}

const Texture& Textures::picture(const std::shared_ptr<const PictureSource>& source, Rect region, int level) {
  static const Texture kNotYet;
  Key key = keyOf(region, level);
  key.owner = source.get();
  const auto made = textures_.find(key);
  if (made == textures_.end() || made->second.owner.expired()) {
    wanted_.push_back({.source = source, .region = region, .level = level});
    return kNotYet;
  }
  made->second.lastUse = now_;
  return made->second.value;
}

bool Textures::makeWanted() {
  if (wanted_.empty()) return false;
  // Frames of one sheet come together, and each sheet is let go before the next is decoded.
  const auto sheetOf = [](const Wanted& wanted) { return std::pair(wanted.source.get(), wanted.level < 0); };
  std::ranges::stable_sort(wanted_, std::less(), sheetOf);
  for (auto wanted = wanted_.begin(); wanted != wanted_.end(); ++wanted) {
    make(*wanted);
    if (std::next(wanted) == wanted_.end() || sheetOf(*std::next(wanted)) != sheetOf(*wanted))
      releaseSheets();
  }
  wanted_.clear();
  return true;
}

void Textures::make(const Wanted& wanted) {
  const auto& [source, region, level] = wanted;
  fetch(textures_, source, keyOf(region, level), [&] {
    auto bitmap = cut(source, region, level < 0);
    if (!bitmap) return Texture();
    for (int i = 0; i < level; ++i) bitmap = halve(*bitmap);
    return uploader_.upload(std::move(*bitmap));
  });
}

std::optional<Bitmap> Textures::cut(const std::shared_ptr<const PictureSource>& source, Rect region,
                                    bool dense) {
  const auto load = [&] { return loadBitmap(*source, dense); };
  if (region.size() == source->size) return load();
  cutSources_.insert(source);
  const auto& sheet = fetch(sheets_, source, {.detail = dense ? 2.0 : 1.0}, load);
  if (!sheet) return std::nullopt;
  const double density = sheet->width / source->size.width;
  return crop(*sheet, Rect::centredOn(region.centre() * density, region.size() * density));
}

const Texture& Textures::text(Typesetter& typesetter, const std::shared_ptr<const TextBlock>& block,
                              double pixelsPerUnit) {
  return fetch(textures_, block, {.detail = pixelsPerUnit}, [&] {
    TextBitmap text = typesetter.rasterise(*block, pixelsPerUnit);
    Texture texture = uploader_.upload(std::move(text.bitmap), Zone::Passing);
    texture.offset = text.offset;
    return texture;
  });
}

const Texture& Textures::bitmap(const std::shared_ptr<const Bitmap>& bitmap) {
  return fetch(textures_, bitmap, {}, [&] { return uploader_.upload(*bitmap); });
}

const Texture& Textures::ring(double radius, double holeRadius) {
  return fetch(textures_, self_, {.detail = radius, .width = holeRadius},
               [&] { return uploader_.upload(drawRing(radius, holeRadius), Zone::Passing); });
}

const Texture& Textures::white() {
  return fetch(textures_, self_, {}, [&] { return uploader_.upload({1, 1, {0xFFFFFFFF}}); });
}

void Textures::age(Millis now) {
  // Idleness is counted up to the last frame: a screen that stood still has not stopped using its own.
  const auto isStale = [this](const auto& entry, Millis limit) {
    return entry.owner.expired() || now_ - entry.lastUse > limit;
  };
  std::erase_if(textures_, [&](const auto& item) {
    // Dropping an idle picture from the page would free nothing.
    const bool costsNothing = uploader_.isIn(Zone::Lasting, item.second.value);
    return isStale(item.second, costsNothing ? Millis::max() : kTextureIdleLimit);
  });
  std::erase_if(sheets_, [&](const auto& item) { return isStale(item.second, kSheetIdleLimit); });
  now_ = now;
  makeRoom(Zone::Lasting);
  makeRoom(Zone::Passing);
}

void Textures::releaseSheets() {
  std::vector<decltype(sheets_)::iterator> newestFirst;
  for (auto sheet = sheets_.begin(); sheet != sheets_.end(); ++sheet) newestFirst.push_back(sheet);
  std::ranges::sort(newestFirst, std::greater(), [](const auto& sheet) { return sheet->second.lastUse; });
  std::size_t kept = 0;
  for (const auto& sheet : newestFirst) {
    const auto& bitmap = sheet->second.value;
    const std::size_t bytes = bitmap ? bitmap->pixels.size() * sizeof(std::uint32_t) : 0;
    if (kept + bytes > kSheetBytesKept) {
      sheets_.erase(sheet);
    } else {
      kept += bytes;
    }
  }
}

/// Room on the page is won back by starting a zone afresh with what is still drawn.
void Textures::makeRoom(Zone zone) {
  if (!uploader_.overflowed(zone) || now_ - cleared_[zone] < pageLifeAtLeast(zone)) return;
  std::erase_if(textures_, [&](const auto& item) { return uploader_.isIn(zone, item.second.value); });
  uploader_.clear(zone);
  cleared_[zone] = now_;
}

}  // namespace velmora::platform
