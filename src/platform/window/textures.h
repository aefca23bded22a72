/// Turns pictures, texts and shapes into textures when they are first drawn, and holds them under one
/// budget of bytes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/display/picture_library.h"
#include "platform/display/typesetter.h"
#include "platform/window/uploader.h"

namespace velmora::platform {

/// Reads a picture's pixels with its backdrop and mask, from its "@2x" files where it is to be dense.
using Decoder = std::function<std::optional<Bitmap>(const PictureSource& source, bool dense)>;

/// What no node has any more goes before each frame. The rest is held while the textures of their own, the
/// decoded sheets and the render targets add up to no more than the budget; beyond it, what was drawn least
/// recently goes first, and what the last frame drew stays. What lies on the shared page costs nothing, as
/// the page is made once; its zones start afresh instead, when they are full.
class Textures {
 public:
  /// A little above what an eight-seat board draws, so that a panel opened again is seldom decoded anew, but
  /// little that no frame draws adds to the highest memory of a game.
  static constexpr std::size_t kBudget = std::size_t{12} << 20U;

  explicit Textures(Uploader uploader, std::size_t budget = kBudget, Decoder decode = {});

  /// Level 0 is the plain file, -1 its "@2x" twin, and each level above 0 halves the one before. A
  /// frame is cut out first, so that its neighbours never bleed into it. One drawn for the first time is
  /// only noted, and is null until `makeWanted` has made it.
  const Texture* picture(const std::shared_ptr<const PictureSource>& source, Rect region, int level);
  /// Makes the pictures asked for since the last call, one sheet at a time, so that a frame which opens
  /// many new ones never holds two sheets decoded. Says whether there were any.
  bool makeWanted();
  const Texture& text(Typesetter& typesetter, const std::shared_ptr<const TextBlock>& block,
                      double pixelsPerUnit);
  const Texture& bitmap(const std::shared_ptr<const Bitmap>& bitmap);

  /// A white disc with a round hole, in the middle of a clear square. The radii are in pixels.
  const Texture& ring(double radius, double holeRadius);
  /// Plain white on the shared page, so that a small shape needs no change of texture.
  const Texture& white();
  /// The render target in that place of the frame, at least that many pixels large. It has no handle when
  /// the renderer cannot draw into one.
  const Texture& target(std::size_t place, Size pixels);

  /// To be called before each frame.
  void age(Millis now);
  /// What the budget counts.
  std::size_t bytesHeld() const;

 private:
  struct PictureKey {
    auto fields() const {
      return std::tie(source, region.left, region.top, region.width, region.height, level);
    }
    bool operator<(const PictureKey& other) const { return fields() < other.fields(); }

    const PictureSource* source = nullptr;
    Rect region;
    int level = 0;
  };
  struct SheetKey {
    bool operator<(const SheetKey& other) const {
      return std::tie(source, dense) < std::tie(other.source, other.dense);
    }

    const PictureSource* source = nullptr;
    bool dense = false;
  };
  struct TextKey {
    bool operator<(const TextKey& other) const {
      return std::tie(block, pixelsPerUnit) < std::tie(other.block, other.pixelsPerUnit);
    }

    const TextBlock* block = nullptr;
    double pixelsPerUnit = 0;
  };
  struct RingKey {
    bool operator<(const RingKey& other) const {
      return std::tie(radius, holeRadius) < std::tie(other.radius, other.holeRadius);
    }

    double radius = 0;
    double holeRadius = 0;
  };

  /// A whole picture decoded, of which frames are cut.
  struct Sheet {
    Bitmap bitmap;
    /// Its pixels to a unit of the picture's size.
    double density = 1;
  };

  template <class Value>
  struct Entry {
    std::weak_ptr<const void> owner;
    Millis lastUse{0};
    std::size_t bytes = 0;
    Value value;
  };
  template <class Key, class Value>
  using Cache = std::map<Key, Entry<Value>>;

  struct Wanted {
    std::shared_ptr<const PictureSource> source;
    Rect region;
    int level = 0;
  };

  template <class Key, class Value, class Make>
  const Value& fetch(Cache<Key, Value>& cache, const Key& key, const std::shared_ptr<const void>& owner,
                     const Make& make);
  std::size_t bytesOf(const Texture& texture) const { return uploader_.bytesOf(texture); }
  static std::size_t bytesOf(const std::optional<Sheet>& sheet);
  void make(const Wanted& wanted);
  std::optional<Bitmap> cut(const std::shared_ptr<const PictureSource>& source, Rect region, bool dense);
  void keepWithinBudget();
  template <class Self, class Visit>
  static void forEachTextureCache(Self& self, const Visit& visit) {
    visit(self.pictures_);
    visit(self.texts_);
    visit(self.bitmaps_);
    visit(self.rings_);
    visit(self.targets_);
  }
  template <class Self, class Visit>
  static void forEachCache(Self& self, const Visit& visit) {
    forEachTextureCache(self, visit);
    visit(self.sheets_);
  }
  void makeRoom(Zone zone, Millis now);

  Uploader uploader_;
  std::size_t budget_;
  Decoder decode_;
  std::map<Zone, Millis> cleared_;
  Millis now_{0};
  /// Stands as the owner of what no node has.
  std::shared_ptr<const bool> self_ = std::make_shared<bool>();
  std::vector<Wanted> wanted_;
  /// Keeps a sheet's frames on the page while no node shows one, or each panel would decode it again.
  std::set<std::shared_ptr<const PictureSource>> cutSources_;
  Cache<PictureKey, Texture> pictures_;
  Cache<TextKey, Texture> texts_;
  Cache<const Bitmap*, Texture> bitmaps_;
  Cache<RingKey, Texture> rings_;
  std::optional<Texture> white_;
  /// Decoded sheets, as more of their frames usually follow. One at a time.
  Cache<SheetKey, std::optional<Sheet>> sheets_;
  Cache<std::size_t, Texture> targets_;
};

}  // namespace velmora::platform
