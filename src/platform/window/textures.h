/// Turns pictures and texts into textures when they are first drawn, and frees them when unused.
#pragma once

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

class Textures {
 public:
  explicit Textures(Uploader uploader) : uploader_(std::move(uploader)) {}

  /// Level 0 is the plain file, -1 its "@2x" twin, and each level above 0 halves the one before. A
  /// frame is cut out first, so that its neighbours never bleed into it. One not yet made is only noted,
  /// and has no handle until `makeWanted`.
  const Texture& picture(const std::shared_ptr<const PictureSource>& source, Rect region, int level);
  /// Makes the pictures asked for since the last call, one sheet at a time, so that a frame which opens
  /// many new ones never holds more than one large sheet decoded. Says whether there were any.
  bool makeWanted();
  const Texture& text(Typesetter& typesetter, const std::shared_ptr<const TextBlock>& block,
                      double pixelsPerUnit);
  const Texture& bitmap(const std::shared_ptr<const Bitmap>& bitmap);

  /// A white disc with a round hole, in the middle of a clear square. The radii are in pixels.
  const Texture& ring(double radius, double holeRadius);
  /// Plain white on the shared page, so that a small shape needs no change of texture.
  const Texture& white();

  /// To be called before each frame. Frees what no node has any more or has long not been drawn.
  void age(Millis now);
  /// To be called after each frame: lets go of the larger decoded sheets, of which it has cut what it needs.
  void releaseSheets();

 private:
  struct Key {
    auto fields() const { return std::tie(owner, detail, left, top, width, height); }
    bool operator<(const Key& other) const { return fields() < other.fields(); }

    const void* owner = nullptr;
    double detail = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
  };

  template <class Value>
  struct Entry {
    std::weak_ptr<const void> owner;
    Millis lastUse{0};
    Value value;
  };

  template <class Value, class Owner, class Make>
  const Value& fetch(std::map<Key, Entry<Value>>& cache, const std::shared_ptr<Owner>& owner, Key key,
                     const Make& make);
  struct Wanted {
    std::shared_ptr<const PictureSource> source;
    Rect region;
    int level = 0;
  };

  static Key keyOf(Rect region, int level);
  void make(const Wanted& wanted);
  std::optional<Bitmap> cut(const std::shared_ptr<const PictureSource>& source, Rect region, bool dense);
  void makeRoom(Zone zone);

  Uploader uploader_;
  std::map<Zone, Millis> cleared_;
  Millis now_{0};
  /// Stands as the owner of the textures that no node has.
  std::shared_ptr<const bool> self_ = std::make_shared<bool>();
  /// Keeps a sheet's frames on the page while no node shows one, or each panel would decode it again.
  std::set<std::shared_ptr<const PictureSource>> cutSources_;
  std::map<Key, Entry<Texture>> textures_;
  std::vector<Wanted> wanted_;
  /// Decoded sheets, kept for a moment since more of their frames usually follow.
  std::map<Key, Entry<std::optional<Bitmap>>> sheets_;
};

}  // namespace velmora::platform
