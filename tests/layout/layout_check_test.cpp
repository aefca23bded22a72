// Small scenes, each with one fault that the check must find, beside its mended twin.
#include <gmock/gmock.h>

#include "layout/layout_check.h"
#include "platform/display/stage.h"
#include "platform/system/folders.h"

namespace velmora::layout {
namespace {

using platform::Group;
using platform::Part;
using testing::ElementsAre;
using testing::IsEmpty;

struct LayoutCheck : testing::Test {
  std::vector<FaultKind> kinds() {
    std::vector<FaultKind> found;
    for (const Fault& fault : checkLayout(stage)) found.push_back(fault.kind);
    return found;
  }

  EventLoop loop{EventLoop::Clock::Virtual};
  /// One pixel to a unit, with no margins.
  platform::Stage stage{loop, platform::findResourceFolder().value_or("res"), platform::kCanvas};
  Group layer = stage.sceneLayer();
  platform::TextStyle plain{.font = "Noto Sans", .size = 24};
};

TEST_F(LayoutCheck, FindsDigitsBelowTheFloor) {
  // The digits of Noto Sans are 0.735 of its size: 12 units make 8.8 px of ink, 16 units 11.8 px.
  const platform::Text count = layer.text("99", {.font = "Noto Sans", .size = 12}).at(100, 100);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::TooSmall));
  count.setFontSize(16);
  EXPECT_THAT(kinds(), IsEmpty());
  // A scale counts as well as the size.
  count.setScale(0.7);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::TooSmall));
}

TEST_F(LayoutCheck, MeasuresTheFloorInWindowPixels) {
  stage.resize({2048, 1484});
  layer.text("99", {.font = "Noto Sans", .size = 12}).at(100, 100);
  EXPECT_THAT(kinds(), IsEmpty());
}

TEST_F(LayoutCheck, FindsATextAgainstItsFrame) {
  const Group button = layer.group().at(300, 300);
  button.rect({200, 40}, {.fill = platform::kWhite}).setPart(Part::Frame);
  const platform::Text label = button.text("Register", plain);
  EXPECT_THAT(kinds(), IsEmpty());
  // Ink one pixel inside the right edge, then across it.
  label.setX(100 - label.width() / 2 + 1);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::AgainstFrame));
  label.setX(100 - label.width() / 2 + 20);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::AgainstFrame));
  // A frame beside another group is not this text's.
  label.setX(0);
  const Group other = layer.group().at(300, 300);
  other.rect({120, 40}, {.fill = platform::kWhite}).setPart(Part::Frame);
  button.toFront();
  EXPECT_THAT(kinds(), IsEmpty());
}

TEST_F(LayoutCheck, FindsTextsThatOverlap) {
  layer.text("Gold 12", plain).at(200, 200);
  const platform::Text second = layer.text("Wool 3", plain).at(200, 240);
  EXPECT_THAT(kinds(), IsEmpty());
  second.setY(215);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::Overlap));
  // An opaque panel between them hides the lower one.
  layer.rect({400, 200}, {.fill = platform::kWhite}).at(200, 200);
  second.toFront();
  EXPECT_THAT(kinds(), IsEmpty());
}

TEST_F(LayoutCheck, LetsLettersShareABoxWithoutTouching) {
  // The stop lies in the empty corner of the L's box, above its foot and right of its stem.
  layer.text("L", {.font = "Noto Sans", .size = 96}).at(300, 300);
  const platform::Text stop = layer.text(".", plain).at(320, 300);
  EXPECT_THAT(kinds(), IsEmpty());
  // A second L, whose stem stands on the first one's foot.
  stop.setText("L").setFontSize(96);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::Overlap));
}

TEST_F(LayoutCheck, FindsATextOverALandmark) {
  layer.rect({40, 40}, {.fill = platform::kWhite}).setPart(Part::Landmark).at(500, 300);
  const platform::Text name = layer.text("Kition", plain).at(500, 360);
  EXPECT_THAT(kinds(), IsEmpty());
  name.setY(310);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::Overlap));
}

TEST_F(LayoutCheck, FindsALandmarkUnderCovers) {
  layer.rect({40, 40}, {.fill = platform::kWhite}).setPart(Part::Landmark).at(500, 300);
  // A ship over a corner hides a little of it.
  const platform::Shape ship =
      layer.rect({20, 20}, {.fill = platform::kWhite}).setPart(Part::Cover).at(475, 275);
  EXPECT_THAT(kinds(), IsEmpty());
  ship.at(490, 300);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::Covered));
  // Covers beneath it hide nothing.
  ship.toBack();
  EXPECT_THAT(kinds(), IsEmpty());
  // A group covers with what it holds.
  const Group card = layer.group().setPart(Part::Cover);
  card.rect({30, 40}, {.fill = platform::kWhite}).at(510, 300);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::Covered));
}

TEST_F(LayoutCheck, FindsANumberOpeningALine) {
  const platform::Text notice = layer.text("Shipping costs 12 gold\nand you have 9.", plain).at(400, 300);
  EXPECT_THAT(kinds(), IsEmpty());
  notice.setText("Shipping costs 12 gold and you have\n9. Choose nearer ports.");
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::NumberOpensLine));
  notice.setText("The pirate takes\n-3 victory points.");
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::NumberOpensLine));
  // As it wraps, too.
  notice.setText("Shipping costs 12 gold and you have 9 left")
      .setStyle({.font = "Noto Sans", .size = 24, .width = 420});
  ASSERT_EQ(notice.lines().size(), 2);
  EXPECT_THAT(kinds(), ElementsAre(FaultKind::NumberOpensLine));
}

TEST_F(LayoutCheck, LooksOnlyAtWhatShows) {
  const platform::Text tiny = layer.text("7", {.font = "Noto Sans", .size = 8}).at(100, 100);
  tiny.hide();
  EXPECT_THAT(kinds(), IsEmpty());
  tiny.show();
  // Wholly under a card.
  layer.rect({60, 60}, {.fill = platform::kWhite}).at(100, 100);
  EXPECT_THAT(kinds(), IsEmpty());
  // Outside the clip of a scrolled list.
  const Group list = layer.group().setClip(Rect{0, 0, 200, 50});
  list.text("5", {.font = "Noto Sans", .size = 8}).at(100, 150);
  EXPECT_THAT(kinds(), IsEmpty());
}

}  // namespace
}  // namespace velmora::layout
