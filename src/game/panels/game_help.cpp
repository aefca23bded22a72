/*
 * Chooses between two floating boxes, the help text and the building card, and closes one when it
 * opens the other. Which help has been shown is kept in the app state, as is the switch that turns
 * all help off, so both outlast this object.
 */
#include "game/panels/game_help.h"

#include <algorithm>

#include "app/app_state.h"
#include "game/panels/panel.h"
#include "game/places.h"

namespace velmora::game {
namespace {

constexpr int kLastTurnOfHelp = 5;
constexpr double kMargin = 22;
constexpr double kTitleHeight = 62;
constexpr double kHighestBox = 600;

/// Returns the size of box that the texts need.
Size writeHelp(const Display& display, const Group& box, std::string title, std::string text) {
  constexpr double kWidth = kHelpBoxWidth - 2 * kMargin;
  constexpr double kCloseRoom = 36;
  const Text body = addParagraph(display, box, std::move(text),
                                 {-kWidth / 2, 0, kWidth, kHighestBox - kTitleHeight - kMargin},
                                 {.size = theme::messageTextFontSize - 4,
                                  .color = theme::fgColor,
                                  .align = Align::Left,
                                  .font = theme::chatFontName,
                                  .embossed = false});
  // The height follows the wrapped text, so the text is made first and moved into place
  // afterwards. A body 200 high gives a box of 62 + 200 + 22 = 284, and its text starts at 62 -
  // 142 = -80.
  const Size size{kHelpBoxWidth, kTitleHeight + body.height() + kMargin};
  body.named("text").setY(kTitleHeight - size.height / 2);
  // The title gives up 36 units on the left to the close button, and so is centred 18 to the
  // right.
  display
      .label(box, std::move(title), {.size = theme::messageTitleFontSize - 8, .width = kWidth - kCloseRoom})
      .named("title")
      .at(kCloseRoom / 2, 32 - size.height / 2);
  return size;
}

}  // namespace

GameHelp::GameHelp(const Display& display)
    : display_(display), helpBox_(display, "helpBox"), buildingCard_(display, "buildingCard") {}

void GameHelp::showHelpBox(const Help& help) {
  app::AppState& state = display_.kit.state;
  // With help switched off the test stops before the insert, so the key is not marked as shown.
  if (!state.showHelp || !state.helpMade.insert(help.key).second) {
    if (help.onClose) help.onClose();
    return;
  }
  buildingCard_.close();
  const Size size = writeHelp(display_, helpBox_.refill(), display_.text(help.key + "HelpTitle"),
                              help.text.value_or(display_.text(help.key + "HelpText")));
  // The screen's edge wins over the neighbour. With the safe area starting at 0 and no `beside`,
  // the right edge is max(232, 328) = 328; starting at -200, it is max(232, 128) = 232.
  const double right =
      std::max(help.beside.value_or(kCityCardsLeft) - kGap, display_.safeArea().left + kGap + size.width);
  helpBox_.show(size, {right - size.width / 2, kTallPanelY}, help.onClose);
}

void GameHelp::showFacilityHelpBox(TileRef tile, int supply, const std::optional<Purchase>& purchase) {
  drawBuildingCard(display_, buildingCard_.refill(), tile, supply, purchase);
  buildingCard_.show(kBuildingCardArea.size(), kBuildingCardArea.centre());
  // Last, so that its close action finds the card showing, and opens no further box beside it.
  helpBox_.close();
}

void GameHelp::hideHelpBox() {
  helpBox_.close(theme::defaultDelay);
  hideFacilityHelpBox();
}

void GameHelp::hideFacilityHelpBox() {
  buildingCard_.close(theme::defaultDelay);
}

void GameHelp::concludeHelp(int turn) const {
  // It changes the shared app state, so the bid panel too stops leaving room for a help box.
  if (turn >= kLastTurnOfHelp) display_.kit.state.showHelp = false;
}

}  // namespace velmora::game
