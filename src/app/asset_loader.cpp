/*
 * Fills one table from picture ids to sheets in the constructor, then makes scene images from it
 * on demand. Three sources go in, in this order: the frames of the button atlas, the fixed rows
 * below, and one illustration for each facility tile that the rules count. An id that comes up
 * again replaces the earlier entry. The image makers all go through NewImage, and so through the
 * one lookup that throws for an unknown id.
 */
#include "app/asset_loader.h"

#include <fmt/core.h>

#include <stdexcept>

#include "app/theme.h"
#include "base/files.h"
#include "base/json.h"

namespace velmora::app {
namespace {

using platform::Group;
using platform::Image;

// The id doubles as the file's base name, so renaming one means renaming the other. The size is
// that of a single frame, not of the picture: "products" holds 15 frames in 5 columns, hence 3
// rows.
struct FileRow {
  const char* id;
  const char* folder;
  const char* extension;
  Size frame;
  int count = 1;
  int columns = 1;
};

constexpr Size kPiece{128, 128};
constexpr Size kBackdrop{1320, 742};
constexpr Size kBalloon{112, 220};
constexpr Size kIllustration{1024, 814};

constexpr FileRow kFileRows[] = {
    {"gameBG", theme::bgDir, ".png", {1760, 1000}},
    {"introImage", theme::bgDir, ".jpg", {1320, 1000}},
    {"introBG", theme::bgDir, ".jpg", kBackdrop},
    {"sceneBG", theme::bgDir, ".jpg", kBackdrop},
    {"title", theme::bgDir, ".png", {640, 200}},
    {"intro_logo", theme::bgDir, ".png", {480, 400}},
    {"startSplash", theme::bgDir, ".png", {742, 800}},
    {"popup", theme::controlsDir, ".png", {640, 420}},
    {"panelFrame", theme::controlsDir, ".png", {192, 192}},
    {"buttonBG", theme::controlsDir, ".png", {280, 100}},
    {"bar", theme::controlsDir, ".png", {1024, 64}},
    {"stripPoint", theme::controlsDir, ".png", {64, 64}, 2, 2},
    {"balloonBack", theme::controlsDir, ".png", kBalloon},
    {"balloonOverlay", theme::controlsDir, ".png", kBalloon},
    {"products", theme::partsDir, ".png", kPiece, 15, 5},
    {"man", theme::partsDir, ".png", kPiece, 4, 4},
    {"manHead", theme::partsDir, ".png", {40, 40}, 4, 4},
    {"citySymbols", theme::partsDir, ".png", kPiece, 8, 4},
    {"tiles1", theme::partsDir, ".png", {160, 128}, 24, 6},
    {"tiles2", theme::partsDir, ".png", {160, 128}, 6, 6},
    {"tiles3", theme::partsDir, ".png", {340, 128}, 3, 3},
    {"ship1", theme::partsDir, ".png", kPiece},
    {"ship2", theme::partsDir, ".png", kPiece},
    {"ship3", theme::partsDir, ".png", kPiece},
    {"shipOver1", theme::partsDir, ".png", kPiece},
    {"shipOver2", theme::partsDir, ".png", kPiece},
    {"shipOver3", theme::partsDir, ".png", kPiece},
    {"imOver", theme::imageDir, ".png", kIllustration},
};

// A coordinate that is absent or not a number reads as 0.
Rect readFrame(const Json& frame) {
  const auto number = [&](const char* key) { return asNumber(member(frame, key)).value_or(0); };
  return {number("x"), number("y"), number("width"), number("height")};
}

}  // namespace

// The loader also uses this id as the file's name, so a change of format here needs the pictures
// renamed.
std::string illustrationId(rules::TileRef tile) {
  return fmt::format("im{}_{}", number(tile.type), tile.id);
}

AssetLoader::AssetLoader(const Path& resources) {
  addAtlas(resources, std::string(theme::controlsDir) + "buttons");
  for (const FileRow& row : kFileRows) {
    addFile(row.id, fmt::format("{}{}{}", row.folder, row.id, row.extension), row.frame, row.count,
            row.columns);
  }
  // Tile ids start at 1 and include the count itself, so a kind with 12 tiles loads 1 to 12.
  for (const rules::Kind kind : rules::kFacilityKinds) {
    for (int tile = 1; tile <= rules::kTileCount[kind]; ++tile) {
      const std::string id = illustrationId({kind, tile});
      addFile(id, theme::imageDir + id + ".jpg", kIllustration);
    }
  }
}

// The frame's own size is known only once the image exists, so the scale is applied afterwards: a
// 128 by 128 piece at scale 0.5 ends up 64 by 64.
Image AssetLoader::NewImage(const Group& parent, std::string_view id, int frame, double scale) const {
  const Asset& asset = getAssetById(id);
  const Image image = parent.image(asset.sheet, asset.atlasFrame.value_or(frame));
  return image.setSize(image.size() * scale);
}

Image AssetLoader::NewImageRect(const Group& parent, std::string_view id, int frame, Size size) const {
  return NewImage(parent, id, frame).setSize(size);
}

Image AssetLoader::NewSprite(const Group& parent, std::string_view id, platform::Sequence sequence) const {
  return NewImage(parent, id).play(std::move(sequence));
}

// The reference stays good as long as the loader does, because the table is filled only during
// construction.
const AssetLoader::Asset& AssetLoader::getAssetById(std::string_view id) const {
  const auto row = catalogue_.find(id);
  if (row == catalogue_.end()) throw std::invalid_argument(fmt::format("no image is called \"{}\"", id));
  return row->second;
}

// Leaves the atlas frame unset, which is what lets a caller's frame number count in NewImage.
void AssetLoader::addFile(std::string id, const std::string& file, Size frame, int count, int columns) {
  catalogue_[std::move(id)] = {platform::Sheet::grid(file, frame, count, columns)};
}

// Each entry gets its own copy of the sheet, so all the frames must be in the sheet before the
// first entry is made. That is why the list is walked twice.
void AssetLoader::addAtlas(const Path& resources, const std::string& name) {
  const Json description = loadFile(name, resources);
  const Json& frames = member(description, "frames");
  platform::Sheet sheet{name + ".png"};
  for (const Json& frame : frames) sheet.frames.push_back(readFrame(frame));

  // Frames are numbered from 1 in the order of the description: the third name gets frame 3.
  int index = 0;
  for (const Json& frame : frames)
    catalogue_[asString(member(frame, "name")).value_or("")] = {sheet, ++index};
}

}  // namespace velmora::app
