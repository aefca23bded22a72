#include "platform/window/textures.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/display/bitmaps.h"

namespace velmora::platform {
namespace {

/// A zone of the page that has filled up starts afresh with what is still drawn. For texts, when the last
/// frame drew less than half of what fills it (rims apart), as after the window has changed its size and
/// every text is drawn anew, that is at once. Otherwise it waits this long after it last did, or a screen
/// that fills the zone by itself would redo it on every frame. Meanwhile each newcomer gets a texture of its
/// own, and the graphics driver keeps some memory back for every texture that it has drawn and freed (tens of
/// megabytes for thousands of them). Texts come and go by the thousand, so their zone waits little; pictures
/// wait longer, as starting afresh decodes their sheets again.
Millis zoneLife(Zone zone) {
  constexpr Millis kPassingZoneLife = 5s;
  constexpr Millis kLastingZoneLife = 60s;
  return zone == Zone::Passing ? kPassingZoneLife : kLastingZoneLife;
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

Textures::Textures(Uploader& uploader, std::size_t budget, Decoder decode)
    : uploader_(uploader), budget_(budget), decode_(std::move(decode)) {
  if (!decode_) {
    decode_ = [](const PictureSource& source, bool dense) { return loadBitmap(source, dense); };
  }
}

template <class Key, class Value, class Make>
Textures::Entry<Value>& Textures::fetch(Cache<Key, Value>& cache, const Key& key,
                                        const std::shared_ptr<const void>& owner, const Make& make) {
  Entry<Value>& entry = cache[key];
  if (entry.owner.expired()) {
    entry = {.owner = owner, .made = made_++, .value = make()};
    entry.bytes = uploader_.bytesOf(entry.value);
  }
  entry.lastDrawn = frame_;
  return entry;
}

const Texture* Textures::picture(const std::shared_ptr<const PictureSource>& source, Rect region, int level) {
  const auto made = pictures_.find({source.get(), region, level});
  if (made == pictures_.end() || made->second.owner.expired()) {
    wanted_.push_back({.source = source, .region = region, .level = level});
    return nullptr;
  }
  made->second.lastDrawn = frame_;
  return &made->second.value;
}

bool Textures::makeWanted() {
  if (wanted_.empty()) return false;
  // Frames of one sheet come together, so that each sheet is decoded once.
  std::ranges::stable_sort(wanted_, std::less(), &Wanted::sheet);
  std::optional<Sheet> sheet;
  for (const Wanted& wanted : wanted_) make(wanted, sheet);
  wanted_.clear();
  return true;
}

void Textures::make(const Wanted& wanted, std::optional<Sheet>& sheet) {
  Entry<Texture>& entry =
      fetch(pictures_, PictureKey{wanted.source.get(), wanted.region, wanted.level}, wanted.source, [&] {
        auto bitmap = decode(wanted, sheet);
        if (!bitmap) return Texture();
        for (int i = 0; i < wanted.level; ++i) bitmap = halve(*bitmap);
        return uploader_.upload(std::move(*bitmap), Zone::Lasting);
      });
  if (!wanted.isWhole() && uploader_.isIn(Zone::Lasting, entry.value)) entry.pin = wanted.source;
}

std::optional<Bitmap> Textures::decode(const Wanted& wanted, std::optional<Sheet>& sheet) {
  const SheetKey key = wanted.sheet();
  // A large sheet decoded beside another would add up to the highest memory of a game.
  if (sheet && sheet->key != key) sheet.reset();
  if (wanted.isWhole()) return decode_(*wanted.source, key.dense);
  if (!sheet) {
    sheet = Sheet{.key = key, .bitmap = decode_(*wanted.source, key.dense)};
    if (sheet->bitmap) sheet->density = sheet->bitmap->width / wanted.source->size.width;
  }
  if (!sheet->bitmap) return std::nullopt;
  const Rect& region = wanted.region;
  return crop(*sheet->bitmap,
              Rect::centredOn(region.centre() * sheet->density, region.size() * sheet->density));
}

const Texture& Textures::text(Typesetter& typesetter, const std::shared_ptr<const TextBlock>& block,
                              double pixelsPerUnit) {
  return fetch(texts_, TextKey{block.get(), pixelsPerUnit}, block,
               [&] {
                 TextBitmap text = typesetter.rasterise(*block, pixelsPerUnit);
                 Texture texture = uploader_.upload(std::move(text.bitmap), Zone::Passing);
                 texture.offset = text.offset;
                 return texture;
               })
      .value;
}

const Texture& Textures::bitmap(const std::shared_ptr<const Bitmap>& bitmap) {
  return fetch(bitmaps_, bitmap.get(), bitmap, [&] { return uploader_.upload(*bitmap, Zone::Lasting); })
      .value;
}

const Texture& Textures::ring(double radius, double holeRadius) {
  return fetch(rings_, RingKey{radius, holeRadius}, self_,
               [&] { return uploader_.upload(drawRing(radius, holeRadius), Zone::Passing); })
      .value;
}

const Texture& Textures::white() {
  if (!white_) white_ = uploader_.upload({1, 1, {0xFFFFFFFF}}, Zone::Lasting);
  return *white_;
}

/// A window dragged through hundreds of sizes would otherwise leave a framebuffer behind for each.
const Texture& Textures::target(std::size_t place, Size pixels) {
  constexpr double kStep = 256;
  Entry<Texture>& entry = targets_[place];
  entry.lastDrawn = frame_;
  const Size held = entry.value.pixels;
  if (entry.value.handle && held.width >= pixels.width && held.height >= pixels.height) return entry.value;
  const auto grown = [&](double wanted, double had) {
    return std::max({had, kStep, std::ceil(wanted / kStep) * kStep});
  };
  // The old target goes before the new one is made, so that the two are never held together.
  entry.value = {};
  entry.value = uploader_.target({grown(pixels.width, held.width), grown(pixels.height, held.height)});
  entry.owner = self_;
  entry.made = made_++;
  entry.bytes = uploader_.bytesOf(entry.value);
  return entry.value;
}

void Textures::age(Millis now) {
  const Frame drawn = frame_++;
  dropUnowned();
  keepWithinBudget(drawn);
  makeRoom(Zone::Lasting, drawn, now);
  makeRoom(Zone::Passing, drawn, now);
}

void Textures::dropUnowned() {
  forEachCache(*this, [](auto& cache) {
    std::erase_if(cache, [](const auto& item) { return item.second.owner.expired(); });
  });
}

void Textures::keepWithinBudget(Frame drawn) {
  struct Held {
    Frame lastDrawn;
    std::size_t bytes;
    std::uint64_t made;
    std::function<void()> drop;
  };
  std::size_t total = bytesHeld();
  if (total <= budget_) return;
  std::vector<Held> idle;
  forEachCache(*this, [&](auto& cache) {
    for (auto item = cache.begin(); item != cache.end(); ++item) {
      const auto& entry = item->second;
      if (entry.bytes > 0 && entry.lastDrawn < drawn)
        idle.push_back({entry.lastDrawn, entry.bytes, entry.made, [&cache, item] { cache.erase(item); }});
    }
  });
  // The largest first frees the room with the fewest to make again.
  std::ranges::sort(idle, [](const Held& a, const Held& b) {
    return std::tuple(a.lastDrawn, b.bytes, a.made) < std::tuple(b.lastDrawn, a.bytes, b.made);
  });
  for (const Held& held : idle) {
    if (total <= budget_) break;
    total -= held.bytes;
    held.drop();
  }
}

std::size_t Textures::bytesHeld() const {
  std::size_t total = 0;
  forEachCache(*this, [&](const auto& cache) {
    for (const auto& item : cache) total += item.second.bytes;
  });
  return total;
}

void Textures::makeRoom(Zone zone, Frame drawn, Millis now) {
  if (!uploader_.overflowed(zone)) return;
  double drawnThere = 0;
  forEachCache(*this, [&](const auto& cache) {
    for (const auto& item : cache) {
      const auto& entry = item.second;
      if (entry.lastDrawn == drawn && uploader_.isIn(zone, entry.value))
        drawnThere += entry.value.pixels.width * entry.value.pixels.height;
    }
  });
  const bool mostlyStale = zone == Zone::Passing && drawnThere < uploader_.filled(zone) / 2;
  if (!mostlyStale && now - cleared_[zone] < zoneLife(zone)) return;
  forEachCache(*this, [&](auto& cache) {
    std::erase_if(cache, [&](const auto& item) { return uploader_.isIn(zone, item.second.value); });
  });
  if (white_ && uploader_.isIn(zone, *white_)) white_.reset();
  uploader_.clear(zone);
  cleared_[zone] = now;
}

}  // namespace velmora::platform
