/// Turns pictures, texts and shapes into textures when they are first drawn, and holds them under one
/// budget of bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/picture_library.h"
#include "platform/display/typesetter.h"
#include "platform/window/uploader.h"

namespace velmora::platform {

/// Reads a picture's pixels with its backdrop and mask, from its "@2x" files where it is to be dense.
using Decoder = std::function<std::optional<Bitmap>(const PictureSource& source, bool dense)>;

/// What a frame keeps is decided in `age`, before it is painted, in this order:
/// - What no node holds any more goes: a text's block, a bitmap, a picture's source. A frame cut from a
///   sheet, when it lies on the shared page, holds its source itself, so that a panel shown again finds its
///   frames without decoding the sheet anew. Rings and render targets are the cache's own.
/// - Beyond the budget, which counts every texture of its own and every render target, what was drawn least
///   recently goes first; of what one frame drew, the largest first, and of equals the first made. What the
///   last frame drew stays, even beyond the budget.
/// - A zone of the shared page that is full starts afresh, once little of it is still drawn or a while after
///   it last did, and everything on it goes, the sources held by its frames with them. The page is made once,
///   so what lies there costs no bytes.
/// Two things go at other times: `makeWanted` lets each decoded sheet go once the frames wanted of it are
/// made, so no frame keeps one; and a render target that must grow lets its old one go first.
class Textures {
 public:
  /// A little above what an eight-seat board draws, so that a panel opened again is seldom decoded anew, but
  /// little that no frame draws adds to the highest memory of a game.
  static constexpr std::size_t kBudget = std::size_t{12} << 20U;

  /// The uploader must outlive the textures.
  explicit Textures(Uploader& uploader, std::size_t budget = kBudget, Decoder decode = {});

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
  /// the renderer cannot draw into one. It grows in steps and never shrinks while it is kept, as the
  /// graphics driver keeps a framebuffer for each size of target that it has drawn into.
  const Texture& target(std::size_t place, Size pixels);

  /// To be called before each frame.
  void age(Millis now);
  /// What the budget counts.
  std::size_t bytesHeld() const;

 private:
  // The keys compare field by field. clang-tidy's modernize-use-nullptr takes the 0 that a defaulted <=>
  // tests its result against for a null pointer, which it is not.
  struct PictureKey {
    auto operator<=>(const PictureKey&) const = default;  // NOLINT(modernize-use-nullptr): see above

    const PictureSource* source = nullptr;
    Rect region;
    int level = 0;
  };
  /// What is decoded at once, and of which frames are cut.
  struct SheetKey {
    auto operator<=>(const SheetKey&) const = default;  // NOLINT(modernize-use-nullptr): see above

    const PictureSource* source = nullptr;
    bool dense = false;
  };
  struct TextKey {
    auto operator<=>(const TextKey&) const = default;  // NOLINT(modernize-use-nullptr): see above

    const TextBlock* block = nullptr;
    double pixelsPerUnit = 0;
  };
  struct RingKey {
    auto operator<=>(const RingKey&) const = default;  // NOLINT(modernize-use-nullptr): see above

    double radius = 0;
    double holeRadius = 0;
  };

  /// A whole picture decoded, of which frames are cut.
  struct Sheet {
    SheetKey key;
    /// Empty when the file could not be read.
    std::optional<Bitmap> bitmap;
    /// Its pixels to a unit of the picture's size.
    double density = 1;
  };

  /// Frames are counted from the first, for how recently an entry was drawn.
  using Frame = std::uint64_t;

  template <class Value>
  struct Entry {
    std::weak_ptr<const void> owner;
    /// Keeps the owner alive for as long as the entry is, for a frame on the page.
    std::shared_ptr<const void> pin;
    Frame lastDrawn = 0;
    /// The order in which entries were made, for ties.
    std::uint64_t made = 0;
    std::size_t bytes = 0;
    Value value;
  };
  template <class Key, class Value>
  using Cache = std::map<Key, Entry<Value>>;

  struct Wanted {
    SheetKey sheet() const { return {source.get(), level < 0}; }
    bool isWhole() const { return region.size() == source->size; }

    std::shared_ptr<const PictureSource> source;
    Rect region;
    int level = 0;
  };

  template <class Key, class Value, class Make>
  Entry<Value>& fetch(Cache<Key, Value>& cache, const Key& key, const std::shared_ptr<const void>& owner,
                      const Make& make);
  void make(const Wanted& wanted, std::optional<Sheet>& sheet);
  /// The wanted part of the picture, from the sheet decoded last where it can.
  std::optional<Bitmap> decode(const Wanted& wanted, std::optional<Sheet>& sheet);
  void dropUnowned();
  void keepWithinBudget(Frame drawn);
  void makeRoom(Zone zone, Frame drawn, Millis now);
  template <class Self, class Visit>
  static void forEachCache(Self& self, const Visit& visit) {
    visit(self.pictures_);
    visit(self.texts_);
    visit(self.bitmaps_);
    visit(self.rings_);
    visit(self.targets_);
  }

  Uploader& uploader_;
  std::size_t budget_;
  Decoder decode_;
  std::map<Zone, Millis> cleared_;
  /// The frame being painted.
  Frame frame_ = 0;
  std::uint64_t made_ = 0;
  /// Stands as the owner of what no node has.
  std::shared_ptr<const bool> self_ = std::make_shared<bool>();
  std::vector<Wanted> wanted_;
  Cache<PictureKey, Texture> pictures_;
  Cache<TextKey, Texture> texts_;
  Cache<const Bitmap*, Texture> bitmaps_;
  Cache<RingKey, Texture> rings_;
  std::optional<Texture> white_;
  Cache<std::size_t, Texture> targets_;
};

}  // namespace velmora::platform
