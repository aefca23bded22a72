/// The image catalogue. Screens ask for a picture by its id and never name its file.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/display/nodes.h"
#include "rules/types.h"

namespace velmora::app {

/// "im1_7": the id of a tile's large illustration.
std::string illustrationId(rules::TileRef tile);

class AssetLoader {
 public:
  struct Asset {
    platform::Sheet sheet;
    /// Set for an id that names one frame of the button atlas.
    std::optional<int> atlasFrame;
  };
  using Catalogue = std::map<std::string, Asset, std::less<>>;

  explicit AssetLoader(const std::filesystem::path& resources);

  /// At the frame's own size times the scale. An atlas id ignores `frame`.
  platform::Image NewImage(const platform::Group& parent, std::string_view id, int frame = 1,
                           double scale = 1) const;
  platform::Image NewImageRect(const platform::Group& parent, std::string_view id, int frame,
                               Size size) const;
  /// Runs through frames of the whole sheet that holds the id.
  platform::Image NewSprite(const platform::Group& parent, std::string_view id,
                            platform::Sequence sequence) const;

  /// Throws std::invalid_argument for an id that the catalogue lacks, as do all the above.
  const Asset& getAssetById(std::string_view id) const;
  const Catalogue& catalogue() const { return catalogue_; }

 private:
  void addFile(std::string id, const std::string& file, Size frame, int count = 1, int columns = 1);
  void addAtlas(const std::filesystem::path& resources, const std::string& name);

  Catalogue catalogue_;
};

}  // namespace velmora::app
