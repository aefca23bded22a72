#include "platform/window/textures.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <map>

#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Pair;

constexpr int kSheetSide = 512;

/// Textures on a renderer in memory, with made-up sheets whose decoding is counted.
struct TexturesTest : testing::Test {
  std::shared_ptr<const PictureSource> sheet(const std::string& name) {
    return std::make_shared<const PictureSource>(
        PictureSource{.file = name, .size = {kSheetSide, kSheetSide}});
  }
  /// What a frame draws: that many rings of one size.
  void frame(Millis at, int rings) {
    textures.age(at);
    for (int ring = 0; ring < rings; ++ring) textures.ring(kRadius + ring * kApart, 0);
  }
  bool newRingTakesBytes(double radius) {
    const std::size_t before = textures.bytesHeld();
    textures.ring(radius, 0);
    return textures.bytesHeld() > before;
  }

  /// Rings of 146 pixels with their rims, of which 14 fill the zone of texts and rings.
  static constexpr double kRadius = 70.5;
  static constexpr double kApart = 0.01;
  static constexpr int kMoreThanFillTheZone = 16;
  static constexpr double kNewcomer = 70.9;

  Owned<SDL_Surface, SDL_FreeSurface> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
  std::map<std::string, int> decodes;
  /// What the textures held as each sheet was decoded.
  std::vector<std::size_t> heldWhileDecoding;
  Textures textures{
      Uploader(*renderer, true), Textures::kBudget, [this](const PictureSource& source, bool) {
        ++decodes[source.file.string()];
        heldWhileDecoding.push_back(textures.bytesHeld());
        const auto side = static_cast<std::size_t>(kSheetSide);
        return Bitmap{kSheetSide, kSheetSide, std::vector<std::uint32_t>(side * side, 0xFF808080)};
      }};
};

TEST_F(TexturesTest, ThreeSheetsMetInOneFrameAreEachDecodedOnceAndNeverHeldTogether) {
  const auto sheets = {sheet("a"), sheet("b"), sheet("c")};
  const auto frameAt = [](int index) { return Rect{index * 32.0, 0, 32, 32}; };
  textures.age(0ms);
  for (int index = 0; index < 3; ++index) {
    for (const auto& source : sheets) EXPECT_EQ(textures.picture(source, frameAt(index), 0), nullptr);
  }
  EXPECT_TRUE(textures.makeWanted());

  EXPECT_THAT(decodes, ElementsAre(Pair("a", 1), Pair("b", 1), Pair("c", 1)));
  // Small frames lie on the shared page, so anything held here would be a sheet.
  EXPECT_THAT(heldWhileDecoding, Each(0U));
  for (int index = 0; index < 3; ++index) {
    for (const auto& source : sheets) EXPECT_NE(textures.picture(source, frameAt(index), 0), nullptr);
  }
  EXPECT_FALSE(textures.makeWanted());
}

TEST_F(TexturesTest, TheZoneOfTextsStartsAfreshSoonAfterItFilledWhileAllOfItIsStillDrawn) {
  frame(0s, kMoreThanFillTheZone);
  frame(1s, 12);
  EXPECT_TRUE(newRingTakesBytes(kNewcomer));
  frame(4s, 12);
  EXPECT_TRUE(newRingTakesBytes(kNewcomer + kApart));
  frame(5s, 12);
  EXPECT_FALSE(newRingTakesBytes(kNewcomer + 2 * kApart));
}

TEST_F(TexturesTest, TheZoneOfTextsStartsAfreshAtOnceWhenLittleOfItIsStillDrawn) {
  frame(0s, kMoreThanFillTheZone);
  EXPECT_TRUE(newRingTakesBytes(kNewcomer));
  frame(100ms, 3);
  frame(200ms, 3);
  EXPECT_FALSE(newRingTakesBytes(kNewcomer + kApart));
}

}  // namespace
}  // namespace velmora::platform
