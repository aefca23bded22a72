/*
 * Fills a side screen with a column of centred credits and sets it rolling. The texts are written
 * top to bottom, each with its gap above it, and the scroll to the end starts only once the column
 * is complete.
 */
#include "screens/about.h"

#include "screens/version_line.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/scrolling_view.h"

namespace velmora::screens {
namespace {

constexpr double kWidth = 800;
constexpr Millis kRollTime = 12s;

void writeCredits(ui::ScrollingView& column, const app::I10l& i10l) {
  constexpr double kLineGap = 4;
  constexpr double kSmallPrint = 22;
  const auto write = [&](std::string text, double gap, double size, Color color = theme::headerColor) {
    column.createFixedSizeLabel(std::move(text), gap, size, color, ui::Align::Center);
  };

  write(i10l.text("aboutHeading"), 32, theme::headerFontSize);
  write(i10l.text("aboutTitle"), 0, theme::titleFontSize);
  double sectionGap = 48;
  for (const auto& section : i10l.sections("aboutDetails")) {
    // Skipped before front(), which needs an entry, and before the wide first gap is used up.
    if (section.empty()) continue;
    // The first section shown gets a gap of 48 and leaves 36 behind for those after it.
    write(section.front(), std::exchange(sectionGap, 36), 32, theme::introGoColor);
    for (std::size_t i = 1; i < section.size(); ++i) write(section[i], kLineGap, theme::textFontSize + 4);
  }
  write(versionLine(i10l), 96, theme::textFontSize);
  write(i10l.text("copyright"), kLineGap, kSmallPrint);
  write(i10l.text("rights"), kLineGap, kSmallPrint);
  write(" ", kLineGap, kSmallPrint);
}

}  // namespace

void About::onCreate(const platform::SceneParams& /*params*/) {
  ui::createBG(core, view);
  ui::ScrollingView credits(core, view, ui::kCentre.x - kWidth / 2, kWidth, /*withBackground=*/false);
  writeCredits(credits, core.i10l);
  credits.scrollToEnd(*this, kRollTime);
  addBackButton();
}

}  // namespace velmora::screens
