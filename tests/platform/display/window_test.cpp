/*
 * Draws a stage into an offscreen window and checks the pixels, either through a screenshot read
 * back from a temporary folder or by asking whether a step drew anything. The fixture lays black
 * over the whole visible area first, so the colours blended on top can be worked out by hand.
 * Pictures are made by the tests themselves in plain halves wherever the exact colour matters. The
 * last tests cover saving one group to a file and the memory held by textures while the window
 * changes size.
 */
#include "platform/window/window.h"

#include "fakes/small_disk.h"
#include "platform/display/bitmaps.h"
#include "stage_fixture.h"

namespace velmora::platform {
namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kGrey = 0xFF404040;

// Compares red, green and blue and leaves alpha out, which is why some expected values are written
// without it. Each channel may be off by 3.
MATCHER_P(IsAbout, expected, "") {
  for (const unsigned shift : {0U, 8U, 16U}) {
    if (std::abs(static_cast<int>(arg >> shift & 0xFFU) - static_cast<int>(expected >> shift & 0xFFU)) > 3)
      return false;
  }
  return true;
}

struct WindowTest : StageFixture {
  /// Writes a picture whose left and right halves are plain.
  std::string picture(const std::string& name, std::uint32_t left, std::uint32_t right, int side = 32) {
    Bitmap bitmap{side, side};
    // The pixels are added row by row, so i % side is the column.
    for (int i = 0; i < side * side; ++i) bitmap.pixels.push_back(i % side < side / 2 ? left : right);
    saveBitmap(bitmap, PictureFormat::Png, folder.path() / name);
    return folder.path() / name;
  }
  // Returns void because ASSERT_TRUE can only be used in a function that does.
  void shoot() {
    ASSERT_TRUE(stage.saveScreenshot(folder.path() / "shot.png"));
    shot = loadBitmap(folder.path() / "shot.png").value();
  }
  std::uint32_t pixelAt(int x, int y) const { return shot.pixels.at(y * shot.width + x); }

  TemporaryFolder folder;
  Window window{stage, {.offscreen = true}};
  Shape black = layer.rectAt(stage.metrics().full, {.fill = kBlack});
  Bitmap shot;
};

TEST_F(WindowTest, DrawsOnlyWhenSomethingThatShowsHasChanged) {
  const auto drawsNext = [this] {
    loop.advance(20ms);
    return window.step();
  };
  // The hidden parent is what keeps this shape from showing, so moving it gives no reason to draw.
  const Shape unseen = layer.group().hide().rect({10, 10});
  EXPECT_TRUE(drawsNext());
  unseen.animate({.x = 100});
  EXPECT_FALSE(drawsNext());

  const Node fireflies = layer.emitter("res/effects/bp_firefly_final.json");
  // An emitter keeps moving, so each step draws until the stage is suspended.
  EXPECT_TRUE(drawsNext() && drawsNext());
  stage.setSuspended(true);
  EXPECT_FALSE(drawsNext());
  stage.setSuspended(false);
  EXPECT_TRUE(drawsNext() && drawsNext());
  fireflies.remove();
  // One more frame is needed to clear the removed emitter away; after that the picture is at rest.
  EXPECT_TRUE(drawsNext());
  EXPECT_FALSE(drawsNext());
}

TEST_F(WindowTest, CallsBackOnceTheNextFrameIsOnTheScreen) {
  const auto drawsAfter = [this](Millis time) {
    loop.advance(time);
    return window.step();
  };
  EXPECT_TRUE(drawsAfter(20ms));
  stage.setSuspended(true);
  // The callback has to outlast the suspension and wait for a real frame. It then runs once only,
  // even though the subscription is still held when the next frame is drawn.
  const Subscription drawn = stage.afterDrawing(note("drawn"));
  EXPECT_FALSE(drawsAfter(100ms));
  EXPECT_THAT(takeLog(), IsEmpty());

  stage.setSuspended(false);
  EXPECT_TRUE(drawsAfter(20ms));
  EXPECT_THAT(takeLog(), ElementsAre("drawn"));
  layer.rect({10, 10});
  EXPECT_TRUE(drawsAfter(20ms));
  EXPECT_THAT(takeLog(), IsEmpty());

  // Nothing has changed, yet the caller waits for a frame.
  const Subscription again = stage.afterDrawing(note("again"));
  EXPECT_TRUE(drawsAfter(20ms));
  EXPECT_THAT(takeLog(), ElementsAre("again"));
}

TEST_F(WindowTest, BlendsTintsExposesAndClips) {
  const std::string grey = picture("grey.png", kGrey, kGrey);
  layer.group().setAlpha(0.5).rectAt({0, 0, 40, 40}, {.fill = {1, 0, 0}});
  // An exposure of 1 doubles 0x40 to 0x80, and the tint then takes the green out: 0x800080.
  layer.image(grey).at(100, 20).setExposure(1).setColor({1, 0, 1});
  layer.image(grey).at(200, 20);
  // Added to its equal below, 0x40 + 0x40 gives 0x80.
  layer.image(grey).at(200, 20).setBlend(Blend::Add);
  layer.image(grey).at(300, 20);
  // Multiplying 0x40 by (0.5, 1, 0) gives 0x20, 0x40 and 0.
  layer.circle(15, {.fill = {0.5, 1, 0}}).at(300, 20).setBlend(Blend::Multiply);
  layer.group().setClip(Rect{400, 0, 20, 40}).rectAt({400, 0, 40, 40});
  shoot();
  EXPECT_THAT(pixelAt(20, 20), IsAbout(0x800000U));
  EXPECT_THAT(pixelAt(100, 20), IsAbout(0x800080U));
  EXPECT_THAT(pixelAt(200, 20), IsAbout(0x808080U));
  EXPECT_THAT(pixelAt(300, 20), IsAbout(0x204000U));
  // This is in a corner of the grey square, 19.8 units from the centre and outside the circle's
  // radius of 15, where multiplying must change nothing.
  EXPECT_THAT(pixelAt(286, 6), IsAbout(kGrey));
  // The clip ends at 420, so 419 is the last white column and 420 is black again.
  EXPECT_THAT(pixelAt(419, 20), IsAbout(0xFFFFFFU));
  EXPECT_THAT(pixelAt(420, 20), IsAbout(0U));
}

TEST_F(WindowTest, AThinRuleIsEquallyHeavyWhereverItLies) {
  for (int rule = 0; rule < 4; ++rule) layer.rectAt({rule * 50.0, 20.1 + rule * 0.25, 40, 1.5});
  shoot();
  for (int rule = 0; rule < 4; ++rule) {
    double ink = 0;
    // Adds up the coverage down one column through the middle of the rule. Wherever the edges fall
    // between pixels, the sum must stay near the height of 1.5.
    for (int y = 15; y < 25; ++y) ink += (pixelAt(rule * 50 + 20, y) & 0xFFU) / 255.0;
    EXPECT_NEAR(ink, 1.5, 0.1) << rule;
  }
}

TEST_F(WindowTest, CutsFramesBakesMasksAndTilesFills) {
  const std::string halves = picture("halves.png", kRed, kBlue);
  // Frames count from 1, so 2 is the blue half. Stretched to 64 wide it begins at x = 8, and the
  // probe there would show any red leaking in from the neighbouring frame.
  layer.image(Sheet::grid(halves, {16, 32}, 2, 2), 2).at(40, 20).setScale(4, 1);
  layer
      .image(Picture(picture("mid.png", 0xFFC0C0C0, 0xFFC0C0C0))
                 .overlaidOn(picture("grey.png", kGrey, kGrey))
                 .maskedBy(picture("mask.png", 0xFFFFFFFF, 0xFF000000)))
      .at(200, 20);
  layer.rectAt({0, 100, 96, 32}).setFill({.picture = halves, .tile = Size{32, 32}});
  layer.rectAt({0, 200, 96, 32}).setFill({.picture = halves, .tile = Size{32, 32}, .wrapX = Wrap::Mirror});
  shoot();
  EXPECT_THAT(pixelAt(8, 20), IsAbout(kBlue));
  EXPECT_THAT(pixelAt(190, 20), IsAbout(0x606060U));
  EXPECT_THAT(pixelAt(210, 20), IsAbout(0U));
  // Both columns are 8 into a tile, as 72 = 2 * 32 + 8. Plain tiles are red there; mirrored, the
  // first and third tiles are flipped and show blue.
  for (const int x : {8, 72}) {
    EXPECT_THAT(pixelAt(x, 116), IsAbout(kRed));
    EXPECT_THAT(pixelAt(x, 216), IsAbout(kBlue));
  }
}

TEST_F(WindowTest, ADenseScreenGetsTheLargerTwin) {
  // The twin differs in colour, so the probe tells which of the two files was drawn.
  picture("dot@2x.png", kBlue, kBlue, 64);
  layer.image(picture("dot.png", kRed, kRed)).setAnchor(0, 0);
  shoot();
  EXPECT_THAT(pixelAt(10, 10), IsAbout(kRed));
  stage.resize(kCanvas * 1.5);
  shoot();
  // At 1.5 times the size the dot covers 48 pixels. Blue at 46 and black at 49 show that the
  // twin's 64 pixels add detail and do not make the dot larger.
  EXPECT_THAT(pixelAt(46, 46), IsAbout(kBlue));
  EXPECT_THAT(pixelAt(49, 49), IsAbout(0U));
}

TEST_F(WindowTest, PicturesStayRightWhenTheSharedPageOverflowsAndStartsAfresh) {
  const auto tileOf = [](std::uint32_t pixel) { return Bitmap{150, 150, std::vector(150 * 150, pixel)}; };
  layer.image(tileOf(kRed), {20, 20}).at(10, 10);
  for (int round = 0; round < 3; ++round) {
    const Group crowd = layer.group();
    // The red tile ends at x = 20 and the first blue one begins there, so the probes at 19 and 20
    // sit on either side of the seam. The last blue tile is centred at 25 + 990 = 1015.
    for (int i = 0; i < 100; ++i) crowd.image(tileOf(kBlue), {10, 10}).at(25 + 10 * i, 10);
    shoot();
    EXPECT_THAT(pixelAt(19, 10), IsAbout(kRed));
    EXPECT_THAT(pixelAt(20, 10), IsAbout(kBlue));
    EXPECT_THAT(pixelAt(1015, 10), IsAbout(kBlue));
    crowd.remove();
    // Two minutes pass with the crowd gone, while the red tile stays and must still be right when
    // the next crowd arrives.
    loop.advance(2min);
  }
}

TEST_F(WindowTest, AGroupOfLowerResolutionIsStretchedOverItsOwnPlace) {
  // The probes use full-size coordinates: half the resolution must change neither where the group
  // lies nor how far it reaches, so 250 across and 60 down remain black.
  const Group soft = layer.group().setResolution(0.5);
  soft.rectAt({0, 0, 100, 40}, {.fill = {1, 0, 0}});
  soft.rectAt({100, 0, 100, 40}, {.fill = {0, 0, 1}}).setAlpha(0.5);
  shoot();
  EXPECT_THAT(pixelAt(50, 20), IsAbout(kRed));
  EXPECT_THAT(pixelAt(150, 20), IsAbout(0x000080U));
  EXPECT_THAT(pixelAt(250, 20), IsAbout(0U));
  EXPECT_THAT(pixelAt(50, 60), IsAbout(0U));
}

TEST_F(WindowTest, AGroupIsSavedAloneAndCutToTheScreen) {
  const Group group = layer.group().at(0, 100);
  group.rect({200, 60}, {.fill = {0, 0, 1}});
  // White over everything on the screen, which must not appear in the saved group.
  layer.rectAt(stage.metrics().full);
  ASSERT_TRUE(stage.saveJpeg(group, folder.path() / "group.jpg"));
  shot = loadBitmap(folder.path() / "group.jpg").value();
  // The rectangle is centred on the group's origin and runs from -100 to 100, so the screen's edge
  // cuts its width to 100.
  EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(100, 60));
  EXPECT_THAT(pixelAt(90, 50), IsAbout(kBlue));
}

TEST_F(WindowTest, APictureThatFindsNoRoomLeavesTheOldOneWhole) {
  const Group group = layer.group();
  group.rect({200, 60}, {.fill = {0, 0, 1}});
  const Path file = folder.path() / "group.jpg";
  // Mounted before the first save, so that the old picture is already on the small disk.
  fakes::SmallDisk disk(folder.path());
  if (!disk.mounted()) GTEST_SKIP() << "It mounts a small disk: run it as root or under tools/isolated.sh.";
  ASSERT_TRUE(stage.saveJpeg(group, file));
  const auto old = readFile(file);
  // The new colour makes the second picture differ from the first, so equal bytes afterwards prove
  // that the old file was kept.
  group.rect({200, 60}, {.fill = {1, 0, 0}});
  disk.fill();
  EXPECT_FALSE(stage.saveJpeg(group, file));
  EXPECT_EQ(readFile(file), old);
}

TEST_F(WindowTest, ABoardDraggedThroughManySizesAndBackHoldsLittleMoreThanItDraws) {
  // The budget of 12 MiB, and what one frame may add to it before the next makes room: here the backdrop of
  // 7 MB at its full size, beside its smaller self. Were everything kept, the drag would leave 42 MB.
  constexpr std::size_t kMostBytes = std::size_t{24} << 20U;
  constexpr int kSizes = 40;
  constexpr double kSmallest = 0.5;
  layer.image("res/bgs/gameBG.png", stage.metrics().full.size());
  layer.group().setResolution(0.5).rectAt(stage.metrics().full, {.fill = {0, 0.3, 0.5}});
  const Sheet stepper = Sheet::grid("res/controls/stepperSheet.png", {204, 94}, 5, 5);
  for (int frame = 0; frame < 5; ++frame) layer.image(stepper, frame).at(100 + 200 * frame, 600);
  std::string story;
  for (int line = 0; line < 12; ++line) story += "Grain sails to the far ports, and comes back as gold. ";
  layer.text(story, {.size = 30, .width = 700}).at(100, 100);
  for (int label = 0; label < 20; ++label) layer.text(std::to_string(label)).at(50.0 * label, 700);

  std::vector<Size> sizes;
  for (int i = 0; i <= kSizes; ++i) sizes.push_back(kCanvas * std::lerp(kSmallest, 1.0, double(i) / kSizes));
  // Goes back through the 41 sizes already listed, from the full one down to half, which makes 82
  // frames with the full size twice in a row.
  for (int i = kSizes; i >= 0; --i) sizes.push_back(sizes[i]);
  std::size_t most = 0;
  for (const Size size : sizes) {
    stage.resize(size);
    loop.advance(100ms);
    window.draw();
    // The peak over all the frames counts, since the last one is small again and could hide what
    // was held along the way.
    most = std::max(most, window.textureBytes());
  }
  EXPECT_LE(most, kMostBytes);
}

}  // namespace
}  // namespace velmora::platform
