/*
 * Shows a short story page by page over a framed background. One text and one group of dots are
 * made once and refilled for each page. The tap handler holds the page number and, after the last
 * page, fades the whole node out and passes on onDone.
 */
#include "screens/intro_story.h"

#include "ui/label.h"
#include "ui/layout.h"

namespace velmora::screens {
namespace {

constexpr int kPages = 3;
constexpr Size kTextBox{680, 520};
constexpr double kDotsBelowCentre = 300;
constexpr double kDotSpacing = 32;
/// Deep enough for the compass rose, the moon, the serpent and the ship in the corners of "introBG".
constexpr double kBackgroundFrame = 290;

/// Dots under the text tell the player that there is more to tap through.
void showPageDots(const ui::Kit& kit, const ui::Group& dots, int page) {
  // The dots are made anew for each page, so the old ones have to go first or they would pile up.
  dots.clear();
  for (int dot = 1; dot <= kPages; ++dot) {
    kit.assets.NewImage(dots, "stripPoint", dot == page ? 2 : 1, 0.3)
        .setColor(theme::headerTextColor)
        .setX(dot * kDotSpacing);
  }
}

}  // namespace

void showIntroStory(const ui::Kit& kit, platform::Scene& scene, const ui::Group& parent, bool onIPad,
                    Callback onDone) {
  const ui::Group story = parent.group().named("story").blockInput();
  ui::frameScreen(kit.assets.NewImage(story, "introBG"), kBackgroundFrame);
  const ui::Group dots = story.group().centred().at(ui::kCentre.x, ui::kCentre.y + kDotsBelowCentre);
  const ui::Text text = story.text("").at(ui::kCentre + Point{12, -30});

  // Captures copies, as the taps come long after showIntroStory has returned and its locals are
  // gone.
  const auto showPage = [kit, text, dots, onIPad](int page) {
    ui::setLabel(kit, text, kit.i10l.text("story" + std::to_string(page)),
                 {.size = theme::messageTextFontSize + (onIPad ? 9.5 : 10),
                  .color = theme::headerTextColor,
                  .width = kTextBox.width,
                  .wrapHeight = kTextBox.height,
                  .align = ui::Align::Left,
                  .embossed = false});
    showPageDots(kit, dots, page);
  };
  showPage(1);
  // The page number lives in the handler itself, hence mutable. The first two taps show pages 2
  // and 3; the third makes it 4, which is past kPages and ends the story. The scene is held by
  // reference and must outlive the node.
  story.onTap([&scene, story, showPage, onDone = std::move(onDone), page = 1]() mutable {
    if (++page <= kPages) return showPage(page);
    scene.transitions.to(story.blockInput(), {.alpha = 0, .thenRemove = true, .onComplete = onDone});
  });
}

}  // namespace velmora::screens
