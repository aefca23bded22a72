#include "platform/window/textures.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/display/owned.h"

namespace velmora::platform {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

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
  PageUploader uploader{*renderer, true};
  Textures textures{
      uploader, Textures::kBudget, [this](const PictureSource& source, bool) {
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

/// Memory made up for the textures, which tells what is still held. Bitmaps no larger than `kPageSide` a side
/// lie on a shared page, in either zone, and take no bytes of their own.
class FakeUploader final : public Uploader {
 public:
  static constexpr int kPageSide = 64;

  Texture upload(Bitmap bitmap, Zone zone) override {
    const Size pixels{static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    if (bitmap.width <= kPageSide && bitmap.height <= kPageSide) {
      return {.handle = page_, .texels = {0, zone == Zone::Passing ? 0.5 : 0, 0, 0}, .pixels = pixels};
    }
    return made(pixels, bitmap.pixels.front());
  }
  Texture target(Size pixels) override {
    targets.push_back(pixels);
    return made(pixels, kTargetTag);
  }
  std::size_t bytesOf(const Texture& texture) const override {
    return texture.handle && texture.handle != page_ ? bytesIn(texture.pixels) : 0;
  }
  bool isIn(Zone zone, const Texture& texture) const override {
    return texture.handle == page_ && (texture.texels.top > 0) == (zone == Zone::Passing);
  }
  bool overflowed(Zone /*zone*/) const override { return overflowing; }
  double filled(Zone /*zone*/) const override { return 0; }
  void clear(Zone /*zone*/) override {}

  /// Whether a texture made of a bitmap whose pixels are `tag`, or a target, is still held by anyone.
  bool holds(std::uint32_t tag) const {
    return std::ranges::any_of(made_, [&](const Made& made) { return made.tag == tag && !made.gone(); });
  }
  /// What all the textures still held take, counted here and not by the cache.
  std::size_t bytesLive() const {
    std::size_t total = 0;
    for (const Made& made : made_) total += made.gone() ? 0 : bytesIn(made.pixels);
    return total;
  }

  static constexpr std::uint32_t kTargetTag = 0xFFFFFFFF;
  /// The size of each target made, in turn.
  std::vector<Size> targets;
  bool overflowing = false;

 private:
  struct Made {
    bool gone() const { return handle.expired(); }

    std::uint32_t tag;
    Size pixels;
    std::weak_ptr<SDL_Texture> handle;
  };

  static std::size_t bytesIn(Size pixels) {
    return static_cast<std::size_t>(pixels.width * pixels.height) * sizeof(std::uint32_t);
  }
  /// A handle that no one reads, and that says when it is freed.
  static std::shared_ptr<SDL_Texture> newHandle() {
    const auto memory = std::make_shared<char>();
    return {memory, reinterpret_cast<SDL_Texture*>(memory.get())};
  }
  Texture made(Size pixels, std::uint32_t tag) {
    Texture texture{.handle = newHandle(), .pixels = pixels};
    made_.push_back({tag, pixels, texture.handle});
    return texture;
  }

  std::shared_ptr<SDL_Texture> page_ = newHandle();
  std::vector<Made> made_;
};

/// Textures under a budget of a few units, each unit a bitmap of `kSide` a side, whose pixels are its tag.
struct Budget {
  static constexpr int kSide = 256;
  static constexpr std::size_t kUnit = std::size_t{kSide} * kSide * sizeof(std::uint32_t);
  static constexpr int kUnits = 4;

  /// A bitmap that many units wide.
  static std::shared_ptr<const Bitmap> block(std::uint32_t tag, int units) {
    const auto pixels = static_cast<std::size_t>(units) * kSide * kSide;
    return std::make_shared<const Bitmap>(Bitmap{units * kSide, kSide, std::vector(pixels, tag)});
  }
  /// A picture that many units wide, whose file is named for its tag.
  static std::shared_ptr<const PictureSource> source(std::uint32_t tag, int units) {
    return std::make_shared<const PictureSource>(
        PictureSource{.file = std::to_string(tag),
                      .size = {static_cast<double>(units * kSide), static_cast<double>(kSide)}});
  }
  /// The next frame, which draws these.
  void frame(const std::vector<std::shared_ptr<const Bitmap>>& drawn = {}) {
    next();
    for (const auto& bitmap : drawn) textures.bitmap(bitmap);
  }
  /// The next frame, which draws nothing yet.
  void next() { textures.age(now += kFramePeriod); }
  /// Draws a picture, made at once as a frame would.
  void draw(const std::shared_ptr<const PictureSource>& picture, Rect region) {
    if (!textures.picture(picture, region, 0)) textures.makeWanted();
  }

  static constexpr Millis kFramePeriod = 100ms;

  FakeUploader uploader;
  std::map<std::string, int> decodes;
  Textures textures{uploader, kUnits* kUnit, [this](const PictureSource& picture, bool) {
                      ++decodes[picture.file.string()];
                      const auto tag = static_cast<std::uint32_t>(std::stoul(picture.file.string()));
                      const auto width = static_cast<int>(picture.size.width);
                      return Bitmap{width, kSide, std::vector(static_cast<std::size_t>(width) * kSide, tag)};
                    }};
  Millis now{0};
};

struct BudgetTest : testing::Test, Budget {};

TEST_F(BudgetTest, OverTheBudgetWhatWasDrawnLeastRecentlyGoesFirstButNeverWhatTheLastFrameDrew) {
  const auto a = block(1, 1);
  const auto b = block(2, 1);
  const auto c = block(3, 1);
  const auto d = block(4, 2);
  frame({a});
  frame({b});
  frame({c});
  frame({d});
  next();
  EXPECT_FALSE(uploader.holds(1));
  EXPECT_TRUE(uploader.holds(2) && uploader.holds(3) && uploader.holds(4));
  EXPECT_EQ(textures.bytesHeld(), kUnits * kUnit);

  const auto e = block(5, kUnits + 1);
  frame({e});
  next();
  EXPECT_FALSE(uploader.holds(2) || uploader.holds(3) || uploader.holds(4));
  EXPECT_TRUE(uploader.holds(5));
  EXPECT_EQ(uploader.bytesLive(), (kUnits + 1) * kUnit);
}

TEST(BudgetTies, OfWhatOneFrameDrewTheLargestGoesFirstAndOfEqualsTheFirstMade) {
  struct Case {
    int earlyUnits;
    int lateUnits;
    bool earlyDrawnFirst;
    bool earlyGoes;
  };
  for (const Case& tie :
       {Case{1, 2, true, false}, Case{2, 1, false, true}, Case{1, 1, true, true}, Case{1, 1, false, false}}) {
    Budget budget;
    // The early one is allocated first, so that the order of the addresses is the same in every case.
    const auto early = Budget::block(1, tie.earlyUnits);
    const auto late = Budget::block(2, tie.lateUnits);
    budget.frame(tie.earlyDrawnFirst ? std::vector{early, late} : std::vector{late, early});
    // One more unit than the budget, so that exactly one of them must go.
    const auto newcomer = Budget::block(3, Budget::kUnits + 1 - tie.earlyUnits - tie.lateUnits);
    budget.frame({newcomer});
    budget.next();
    EXPECT_EQ(budget.uploader.holds(1), !tie.earlyGoes)
        << tie.earlyUnits << tie.lateUnits << tie.earlyDrawnFirst;
    EXPECT_EQ(budget.uploader.holds(2), tie.earlyGoes)
        << tie.earlyUnits << tie.lateUnits << tie.earlyDrawnFirst;
  }
}

TEST(BudgetCounts, EveryKindOfTextureAndEveryRenderTarget) {
  constexpr std::uint32_t kTag = 7;
  constexpr int kUnits = 2;
  constexpr Rect kRegion{0, 0, kUnits * Budget::kSide, Budget::kSide};
  // Each draws one in a frame, and gives what a node holds of it.
  using Draw = std::function<std::shared_ptr<const void>(Budget&)>;
  const auto pictureOf = [&](int units) -> Draw {
    return [units, &kRegion](Budget& budget) {
      auto source = Budget::source(kTag, units);
      budget.frame();
      budget.draw(source, kRegion);
      return source;
    };
  };
  const std::vector<std::pair<std::string, Draw>> kinds = {
      {"bitmap",
       [](Budget& budget) {
         auto bitmap = Budget::block(kTag, kUnits);
         budget.frame({bitmap});
         return bitmap;
       }},
      {"picture", pictureOf(kUnits)},
      {"frame of a sheet", pictureOf(2 * kUnits)},
      {"render target",
       [&](Budget& budget) {
         budget.frame();
         budget.textures.target(0, kRegion.size());
         return nullptr;
       }},
  };
  for (const auto& [kind, draw] : kinds) {
    Budget budget;
    const auto holder = draw(budget);
    ASSERT_TRUE(budget.uploader.holds(kind == "render target" ? FakeUploader::kTargetTag : kTag)) << kind;
    const auto newcomer = Budget::block(1, Budget::kUnits - 1);
    budget.frame({newcomer});
    budget.next();
    EXPECT_EQ(budget.uploader.bytesLive(), (Budget::kUnits - 1) * Budget::kUnit) << kind;
    EXPECT_EQ(budget.textures.bytesHeld(), budget.uploader.bytesLive()) << kind;
  }
}

TEST(BudgetOwners, NothingOfADroppedNodeOutlivesTheNextFrame) {
  constexpr std::uint32_t kTag = 7;
  const Rect large{0, 0, Budget::kSide, Budget::kSide};
  // Pictures are drawn while nodes hold their sources, which the library shares.
  const std::vector<std::pair<std::string, std::function<void(Budget&)>>> kinds = {
      {"bitmap", [](Budget& budget) { budget.textures.bitmap(Budget::block(kTag, 1)); }},
      {"picture", [&](Budget& budget) { budget.draw(Budget::source(kTag, 1), large); }},
      {"frame of a sheet", [&](Budget& budget) { budget.draw(Budget::source(kTag, 2), large); }},
  };
  for (const auto& [kind, draw] : kinds) {
    Budget budget;
    budget.next();
    draw(budget);
    ASSERT_TRUE(budget.uploader.holds(kTag)) << kind;
    budget.next();
    EXPECT_FALSE(budget.uploader.holds(kTag)) << kind;
    EXPECT_EQ(budget.textures.bytesHeld(), 0U) << kind;
  }
}

TEST_F(BudgetTest, AFrameOnThePageKeepsItsSourceUntilItsZoneStartsAfresh) {
  auto sheet = source(7, 2);
  const std::weak_ptr<const PictureSource> held = sheet;
  const Rect small{0, 0, FakeUploader::kPageSide, FakeUploader::kPageSide};
  next();
  draw(sheet, small);
  sheet.reset();
  next();
  ASSERT_FALSE(held.expired());
  sheet = held.lock();
  EXPECT_NE(textures.picture(sheet, small, 0), nullptr);
  sheet.reset();

  uploader.overflowing = true;
  now += 1min;
  next();
  EXPECT_TRUE(held.expired());
}

TEST_F(BudgetTest, ADecodedSheetIsLetGoOnceTheFramesWantedOfItAreMade) {
  const auto sheet = source(7, 4);
  const auto frameAt = [](int index) { return Rect{index * 64.0, 0, 64, 64}; };
  next();
  for (const int index : {0, 1}) EXPECT_EQ(textures.picture(sheet, frameAt(index), 0), nullptr);
  textures.makeWanted();
  next();
  EXPECT_EQ(textures.picture(sheet, frameAt(2), 0), nullptr);
  textures.makeWanted();
  EXPECT_THAT(decodes, ElementsAre(Pair("7", 2)));
}

TEST_F(BudgetTest, ARenderTargetGrowsInStepsAndKeepsItsSizeWhileItIsDrawn) {
  constexpr double kStep = 256;
  constexpr int kSizes = 30;
  std::vector<Size> sizes;
  for (int i = 0; i <= kSizes; ++i) sizes.push_back({300.0 + 30 * i, 200.0 + 20 * i});
  for (int i = kSizes; i >= 0; --i) sizes.push_back(sizes[i]);
  Size drawn;
  for (const Size size : sizes) {
    next();
    drawn = textures.target(0, size).pixels;
  }
  // From 512 x 256 to 1280 x 1024, each side in four steps.
  EXPECT_THAT(uploader.targets, SizeIs(testing::Le(7U)));
  for (const Size made : uploader.targets) {
    EXPECT_EQ(std::fmod(made.width, kStep), 0) << made.width;
    EXPECT_EQ(std::fmod(made.height, kStep), 0) << made.height;
  }
  EXPECT_EQ(drawn, (Size{1280, 1024}));
  EXPECT_EQ(uploader.bytesLive(), textures.bytesHeld());
}

}  // namespace
}  // namespace velmora::platform
