/*
 * Shows the final standings in a panel whose height depends on the number of players. The height
 * is settled first, because everything else is placed from the panel's top or bottom edge. The
 * ranking fills the left side; on the right the explanation hangs from the top, and the sharing
 * part stands on the bottom. The whole panel then fades in, and its close button fades it out
 * again.
 */
#include "game/panels/results_panel.h"

#include <algorithm>

#include "app/line_breaks.h"
#include "game/panels/panel.h"
#include "game/places.h"
#include "ui/button.h"
#include "ui/data_table.h"
#include "ui/layout.h"

namespace velmora::game {
namespace {

constexpr double kWidth = 960;
constexpr double kLowest = 480;
constexpr double kMargin = 28;
constexpr double kTableTop = 76;
constexpr double kTableWidth = 532;
constexpr double kHeaderHeight = 42;
constexpr double kRowHeight = 64;
/// The column to the right of the table.
constexpr double kSideLeft = 108;
constexpr double kSideWidth = 340;
constexpr Millis kFade = 300ms;
/// Four digits and a minus at the rows' size.
constexpr double kCountWidth = 76;

void addRanking(const Display& display, const Group& panel, Rect area,
                const std::vector<rules::RankingEntry>& ranking, std::optional<Seat> own) {
  constexpr ui::ColumnWidth kCount{80, Align::Center, kCountWidth};
  ui::RowLayout layout{
      .columns = ui::columnsFrom(72, {{172, Align::Left}, kCount, kCount, {120, Align::Center, kCountWidth}}),
      .height = kHeaderHeight,
      .fontSize = theme::messageTextFontSize + 2};
  const auto table = platform::TableView::create(panel, {.area = area, .locked = true}).named("ranking");
  ui::addHeaderRow(display.kit, table, layout,
                   {display.text("playerLabel"), display.goodsName(GP::VP), display.goodsName(GP::GOLD),
                    display.text("product")});
  // The header row is already in place, so the same layout can now be changed for the taller rows
  // of the players.
  layout.height = kRowHeight;
  layout.fontSize = theme::messageTitleFontSize - 8;
  // The rows keep the order in which the entries come; nothing is sorted here.
  for (const rules::RankingEntry& entry : ranking) {
    const Group row = ui::addDataRow(display.kit, table, layout,
                                     {entry.name.value_or(""), std::to_string(entry.vp),
                                      std::to_string(entry.gold), std::to_string(entry.prodSum)});
    display.citySymbol(row, entry.locIndex, kRowHeight - 8).at(34, kRowHeight / 2);
    // Without a seat of one's own the comparison is never true, and no row is highlighted.
    if (own == entry.locIndex) table.setRowColor(table.rowCount() - 1, theme::yellowColor.withAlpha(0.7));
  }
}

void addSharing(const Display& display, const Group& panel, double bottom, const Sharing& share) {
  // The parts are stacked upwards from the bottom margin. In a panel 480 high `bottom` is 212, so
  // the heading is at 12, the story at 82 and the buttons at 172.
  constexpr double kMiddle = kSideLeft + kSideWidth / 2;
  constexpr double kScale = 0.6;
  constexpr double kSpread = 54;
  display
      .label(panel, display.text("shareStoryLabel"),
             {.size = theme::messageTitleFontSize - 4, .width = kSideWidth})
      .at(kMiddle, bottom - 200);
  display
      .label(panel, app::keepNumbersWithWords(share.story),
             {.color = theme::darkRedColor, .width = kSideWidth, .wrapHeight = 84})
      .named("story")
      .at(kMiddle, bottom - 130);
  ui::newRoundImageButton(display.kit, panel, "facebook", share.onFacebook, kScale)
      .at(kMiddle - kSpread, bottom - 40);
  ui::newRoundImageButton(display.kit, panel, "twitter", share.onTwitter, kScale)
      .at(kMiddle + kSpread, bottom - 40);
}

}  // namespace

void showResultsPanel(const Display& display, const std::vector<rules::RankingEntry>& ranking,
                      std::optional<Seat> own, const std::optional<Sharing>& share) {
  const double tableHeight = kHeaderHeight + kRowHeight * static_cast<double>(ranking.size());
  // Four players need 76 + 42 + 256 + 28 = 402 and get the least height, 480. Six need 530, and
  // the panel grows to that.
  const Size size{kWidth, std::max(kLowest, kTableTop + tableHeight + kMargin)};
  const double top = kTableTop - size.height / 2;

  const Group panel = display.layers.boxes.group().named("resultsView").at(ui::kCentre.x, kTallPanelY);
  makeMovable(newPanelBase(display, panel, size), panel);
  addTitle(display, panel, size, display.text("resultsViewLabel"));
  // The display is held by reference, so it must outlive the panel.
  addCloseButton(display, panel, size, [&display, panel] { display.fadeAway(panel, kFade); });
  addRanking(display, panel, {kMargin - kWidth / 2, top, kTableWidth, tableHeight}, ranking, own);
  // Taking 340 off the height ends the text 36 units above the middle of the sharing heading,
  // whatever the panel's height: at 480 it runs from -164 to -24, and the heading is at 12.
  addParagraph(display, panel, display.text("winningDescText"),
               {kSideLeft, top, kSideWidth, size.height - 340}, {.size = theme::messageTextFontSize + 8});
  if (share) addSharing(display, panel, size.height / 2 - kMargin, *share);
  display.animate(panel.setAlpha(0), {.alpha = 1, .time = kFade});
}

}  // namespace velmora::game
