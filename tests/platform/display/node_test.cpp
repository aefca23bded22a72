/*
 * Checks the scene graph through the handles that callers hold: where nodes end up on the screen,
 * what ends when they are removed, and how pictures, sprites and text are measured. Node tests
 * build under the fixture's layer and read positions, sizes or the log, moving time only by
 * advancing the virtual clock. Text indices are byte offsets into UTF-8, which matters wherever a
 * caret is looked up.
 */
#include <cmath>

#include "stage_fixture.h"

namespace velmora::platform {
namespace {

using NodeTest = StageFixture;

TEST(MetricsTest, KeepsTheWholeCanvasCentredInAnyWindow) {
  for (const Size window : {Size{1024, 768}, Size{1280, 720}, Size{2520, 1080}, Size{500, 900}}) {
    const Metrics metrics = Metrics::forWindow(window);
    // The larger of the two being zero means that neither edge starts inside the canvas and that
    // at least one touches it, so margins appear along one axis at most.
    EXPECT_NEAR(std::max(metrics.full.left, metrics.full.top), 0, 1e-9);
    EXPECT_NEAR(pointDistance(metrics.toScreen({window.width / 2, window.height / 2}), kCanvasCentre), 0,
                1e-9);
    EXPECT_NEAR(metrics.toPixels({metrics.full.right(), 0}).x, window.width, 1e-9);
  }
}

TEST_F(NodeTest, BoundsFollowAnchorsScalesAndLaterChanges) {
  const Group outer = layer.group().at(100, 100).setScale(2);
  const Group inner = outer.group();
  const Shape box = inner.rect({40, 20}).setAnchor(0, 0).at(10, 0);
  inner.group().at(500, 500);
  // The box starts 10 to the right in a space scaled by 2, so its left is 100 + 2 * 10 = 120 and
  // its size doubles to 80 by 40. The empty group at (500, 500) adds nothing.
  EXPECT_EQ(outer.screenBounds(), (Rect{120, 100, 80, 40}));

  box.setSize({60, 20});
  EXPECT_EQ(outer.screenBounds(), (Rect{120, 100, 120, 40}));
  // Centring moves the inner group by (-40, -10), so that the middle of the 60 by 20 box falls on
  // the outer origin, which is at (100, 100) on the screen.
  inner.centred();
  EXPECT_EQ(box.screenBounds(), (Rect{40, 80, 120, 40}));

  // The box changes parent but keeps its place on the screen, so its position becomes (40, 80) in
  // the layer. The outer group then has nothing left to measure.
  layer.insertInPlace(box);
  EXPECT_EQ(box.position(), (Point{40, 80}));
  EXPECT_EQ(outer.size(), Size());
}

TEST_F(NodeTest, RemovalEndsEverythingThatTheSubtreeOwns) {
  Signal<> signal;
  const Group group = layer.group();
  const Shape child = group.rect({10, 10}).at(5, 6);
  child.after(10ms, note("timer"));
  child.keep(signal.on(note("signal")));
  child.animate({.x = 100, .onComplete = note("animation")});
  child.onRemoved(note("removed"));
  const std::weak_ptr<int> state = child.attach<int>(7);
  EXPECT_EQ(*child.attached<int>(), 7);

  group.remove();
  // The attached state outlives the call to remove and is released only once the loop has run, so
  // code still on the stack can go on using it.
  EXPECT_FALSE(state.expired());
  signal.emit();
  loop.advance(1s);
  EXPECT_THAT(log, ElementsAre("removed"));
  EXPECT_TRUE(state.expired());
  // Handles to removed or empty nodes may still be called: setters change nothing, new children
  // come back as empty handles and animations are not active.
  EXPECT_EQ(child.at(1, 1).position(), (Point{5, 6}));
  EXPECT_FALSE(group.text("late"));
  EXPECT_FALSE(Group().group().image("res/icon.png").animate({.x = 1}).active());
}

TEST_F(NodeTest, PicturesAreSizedFromTheirFilesAndMissingOnesListed) {
  EXPECT_EQ(layer.image("res/bgs/title.png").size(), (Size{640, 200}));
  EXPECT_EQ(layer.image("bgs/sceneBG.jpg").size(), (Size{1320, 742}));
  // Only the mask is missing here, so its path alone is listed and not that of the picture it
  // belongs to.
  layer.image(Picture("res/icon.png").maskedBy("res/noMask.png"));
  layer.image("res/nothing.png");
  EXPECT_THAT(stage.missingPictures(), ElementsAre("res/noMask.png", "res/nothing.png"));

  const TemporaryFolder folder;
  // The first 200 bytes keep the opening of the file, so the check cannot be satisfied by that
  // alone.
  writeFile(folder.path() / "cut.png", readFile(stage.resolve("res/icon.png")).value().substr(0, 200));
  EXPECT_FALSE(isPictureFile(folder.path() / "cut.png"));
  EXPECT_TRUE(isPictureFile(stage.resolve("res/icon.png")));
}

TEST_F(NodeTest, ABouncingSpriteRunsThereAndBack) {
  const Image sprite = layer.image(Sheet::grid("res/parts/man.png", {128, 128}, 4, 4), 1)
                           .play({.frames = {2, 3, 4}, .time = 300ms, .bounce = true});
  std::vector<int> shown;
  // The frame is read before the clock moves. Three frames in 300 ms last 100 ms each, and on the
  // way back the end frames are not shown twice: 2, 3, 4, 3, 2, 3.
  for (int i = 0; i < 6; ++i, loop.advance(100ms)) shown.push_back(sprite.frame());
  EXPECT_THAT(shown, ElementsAre(2, 3, 4, 3, 2, 3));
}

TEST_F(NodeTest, TextWrapsAndIsNeverMarkup) {
  const Text text = layer.text("wool and dye");
  const Size oneLine = text.size();
  EXPECT_GT(text.setText("<b>wool and dye</b>").width(), oneLine.width);
  // A width just short of the whole line pushes the end onto a second line, which doubles the
  // height.
  text.setText("wool and dye").setStyle({.width = std::floor(oneLine.width) - 10});
  EXPECT_NEAR(text.height(), 2 * oneLine.height, 0.1);
  EXPECT_GT(layer.text("broken \xff\xfe").width(), 0);
}

TEST_F(NodeTest, AJapaneseParagraphDoesNotEndInALoneSyllable) {
  const std::string question = "このゲームから退出しますか？";
  const Text text = layer.text(question);
  const std::size_t lastSyllable = question.rfind("か");
  // Room for all but the question's last syllable and its mark.
  text.setStyle({.width = text.caretAt(lastSyllable).left + 1});
  // Stepping back by the bytes of one syllable finds the one before. It has to move down together
  // with the last, although there was room for it above.
  EXPECT_EQ(text.caretAt(lastSyllable - std::string("す").size()).top, text.caretAt(lastSyllable).top);
  EXPECT_GT(text.caretAt(lastSyllable).top, 0);
}

TEST_F(NodeTest, AnInkBoxHoldsWhatTheGlyphsDrawAndFollowsTheNode) {
  const TextStyle chat{.font = "SegoeUI-Semibold", .size = 100};
  const Text capital = layer.text("X", chat);
  const Text small = layer.text("x", chat).at(300, 200);
  // The face's capitals are 71.4 hundredths of its size, its x 54 (at 53.5 and a little over); its line 136.
  EXPECT_NEAR(capital.inkBounds().height, 71.4, 0.5);
  EXPECT_NEAR(small.inkBounds().height, 54, 0.5);
  EXPECT_NEAR(small.height(), 136.2, 0.5);
  const Rect line = small.bounds();
  const Rect ink = small.inkBounds();
  EXPECT_TRUE(ink.left > line.left && ink.right() < line.right() && ink.top > line.top &&
              ink.bottom() < line.bottom());

  const Group scaled = layer.group().at(50, 60).setScale(2);
  // A plain insert keeps the node's own position and lets the group's scale act on it, so the ink
  // grows from 54 to 108 and its offset within the line box doubles too.
  scaled.insert(small);
  EXPECT_NEAR(small.screenInk().height, 108, 1);
  EXPECT_NEAR(small.screenInk().left - small.screenBounds().left, 2 * (ink.left - line.left), 1e-9);
  EXPECT_EQ(layer.text(" ", chat).inkBounds(), Rect());
}

TEST_F(NodeTest, EveryScriptFindsAFont) {
  for (const char* font : {"Kaushan Script", "SegoeUI-Semibold"}) {
    EXPECT_EQ(layer.text("Ход Γύρος ターン 回合 차례 ตา बारी lượt", {.font = font}).missingGlyphs(), 0);
  }
  // This code point is in a private use area, so no ordinary font has a glyph for it.
  EXPECT_EQ(layer.text("\U0010FFF0").missingGlyphs(), 1);
}

TEST_F(NodeTest, TheCaretStepsOverWholeCharacters) {
  const Text text = layer.text("ae\u0301z");
  // The bytes are a at 0, e at 1, its combining accent at 2 and 3, and z at 4. The accent belongs
  // to the e, so the step goes from 1 to 4; at the end, 5, it stays put.
  EXPECT_EQ(text.nextIndex(1), 4U);
  EXPECT_EQ(text.previousIndex(4), 1U);
  EXPECT_EQ(text.nextIndex(5), 5U);
  EXPECT_EQ(text.indexAt(text.caretAt(4).centre()), 4U);
  EXPECT_EQ(text.indexAt({1000, 5}), 5U);
}

}  // namespace
}  // namespace velmora::platform
